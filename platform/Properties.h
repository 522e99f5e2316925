#pragma once

#include <QWidget>

#include "platform/PropertySet.h"

namespace platform {

class Window;

// Applies design-time properties in order, the same way for a window and for a control:
// each is kept on the object under its own name, and those with a meaning take effect.
void ApplyPropertySet(Window& window, const PropertySet& properties);
void ApplyPropertySet(QWidget& control, const PropertySet& properties);

}  // namespace platform
