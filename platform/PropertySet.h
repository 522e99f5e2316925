#pragma once

// The design-time properties that a window and each of its controls receive once, while the
// window is built. Free of Qt, so that the window's layout can be plain data.
//
// The design gives every control many more properties than these. The ones left out are not
// applied because they change nothing here:
// - Index, Name (the registry key), the Lock anchors (controls never move when the window is
//   resized), Placement (the window opens centred), Frame, Composite, MacProcID, LiveResize,
//   FullScreen, Visible and MenuBarVisible (the window and its menu bar always show),
//   Resizeable (always), the text unit: codes with no counterpart in the toolkit, or settings
//   that every window and control of the game shares and that the toolkit does by default.
// - Multiline, Styled, Selectable, Transparent, UseFocusRing, Format, Mask, DataSource,
//   DataField, AutomaticallyCheckSpelling, AutoDeactivate, SmallTabs, ButtonStyle, Default,
//   Cancel: features the game never turns on.
// - The settings that every control of a kind shares (TabStop, Border, Enabled, Password,
//   ReadOnly, LimitText 0, AcceptTabs, Alignment 0, HideSelection, the scroll bars, the font
//   "System" without bold, italic or underline, black text on white): each control class
//   has them from its constructor, and the window gives its controls the game's own
//   palette, black on white, and "System" as the desktop's family at the layout's size.

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

enum class ControlKind { ImageWell, TextField, Label, TextArea, PushButton, Separator, TabPanel };

enum class TextAlign { Left, Centre, Right };

struct Color {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

struct WindowProperties {
    std::string_view title = {};
    // The content area, below the menu bar.
    int width = 0;
    int height = 0;
    int minWidth = 0;
    int minHeight = 0;
    int maxWidth = 16777215;  // as large as the toolkit allows
    int maxHeight = 16777215;
    Color backColor = {0xFF, 0xFF, 0xFF};
    bool closeButton = true;
    bool minimizeButton = true;
    bool maximizeButton = true;
};

struct ControlProperties {
    std::string_view name;
    ControlKind kind;
    int page = 0;  // 0: on the window itself; 1 and up: a page of the window's tab panel
    // Window coordinates, also for the controls on a page of the tab panel.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int tabIndex = 0;            // focus order among the controls of the same container
    std::string_view text = {};  // text, caption or tab definition; a CR breaks the line
    std::string_view help = {};
    std::string_view cue = {};
    // What a screen reader calls a control that shows no name of its own; never drawn.
    std::string_view spokenName = {};
    TextAlign textAlign = TextAlign::Left;
    std::optional<float> textSize = {};  // in pixels; none keeps the desktop's size
    // Read by the window that builds itself from these rows, not applied here: the picture
    // getter of an image well.
    std::optional<std::string_view> portrait = {};
};

}  // namespace platform
