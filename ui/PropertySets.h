#pragma once

#include "platform/PropertySet.h"
#include "ui/ControlTable.h"

namespace ui {

// The main window's own properties.
const platform::PropertySet& WindowPropertySet();

// A control's properties, in the order its kind takes them.
platform::PropertySet ControlPropertySet(const ControlRow& row);

}  // namespace ui
