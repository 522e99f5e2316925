#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Controls.h"
#include "ui/Layout.h"

namespace ui {

class mein;

using ActionMethod = void (mein::*)(platform::PushButton&);
using KeyDownMethod = bool (mein::*)(platform::TextField&, const std::string&);

// A control of the main window as the layout gives it, with the handler it calls.
struct ControlRow : layout::Control {
    ActionMethod action = nullptr;
    KeyDownMethod keyDown = nullptr;
    std::string_view handler = {};  // the handler's name; empty when it calls none
};

inline constexpr int kControlCount = static_cast<int>(layout::kControls.size());
// _CreateControls0 creates the rows before this one, _CreateControls1 the rest.
inline constexpr int kFirstHalf = 30;

const std::array<ControlRow, kControlCount>& ControlTable();

platform::ControlKind KindOf(const layout::Control& row);

// The names of every handler in the table, in creation order.
std::vector<std::string> HandlerNames();

}  // namespace ui
