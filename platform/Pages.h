#pragma once

// Turning the pages of a tab panel, the same with every toolkit.

#include <string_view>

namespace platform {

class Control;

// The keys that turn a panel's pages from anywhere in its window, written as the menu bar's
// shortcuts are ("Cmd" for the command modifier, the key by the name a browser gives it), with
// the step each takes.
struct PageTurnKey {
    std::string_view keys;
    int step;
};
inline constexpr PageTurnKey kPageTurnKeys[] = {
    {"Cmd+Tab", 1},
    {"Cmd+PageDown", 1},
    {"Cmd+Shift+Tab", -1},
    {"Cmd+PageUp", -1},
};

// Each takes a tab panel; any other control has no pages, and is left alone. A turn the player
// makes comes through EnterGame, which keeps it from acting behind an open box.

// Selects the page at the index, counted from 0 and taken round past either end. Said is for a
// turn made away from the tabs (Ctrl+Tab): the focus then lands on the new page's first
// field, and a screen reader would not say which page that is.
enum class PageTurn { Quiet, Said };
void SelectPage(Control& panel, int index, PageTurn turn = PageTurn::Quiet);

// Turns from the selected page by the step, round from the last page to the first.
void TurnPage(Control& panel, int step, PageTurn turn = PageTurn::Said);

}  // namespace platform
