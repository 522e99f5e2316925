#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/Controls.h"
#include "platform/Pictures.h"

namespace ui {

class mein;

using PictureGetter = platform::PictureRef (*)();
using ActionMethod = void (mein::*)(platform::PushButton&);
using KeyDownMethod = bool (mein::*)(platform::TextField&, const std::string&);

// One row per control of the main window, in creation order. Positions are window
// coordinates, also for the controls on a page of the tab panel.
struct ControlRow {
    std::string_view name;
    platform::ControlKind kind;
    int page;  // 0: on the window itself; 1 to 5: a page of TabPanel1
    int left;
    int top;
    int width;
    int height;
    int tabIndex;
    std::string_view text = {};  // text, caption or tab definition
    std::string_view help = {};
    std::string_view cue = {};
    int textAlign = 0;
    float textSize = 0;  // 0 keeps the default size
    PictureGetter picture = nullptr;
    ActionMethod action = nullptr;
    std::string_view describes = {};  // the value field a label names
    KeyDownMethod keyDown = nullptr;
};

inline constexpr int kControlCount = 58;
// _CreateControls0 creates the rows before this one, _CreateControls1 the rest.
inline constexpr int kFirstHalf = 30;

const std::array<ControlRow, kControlCount>& ControlTable();

}  // namespace ui
