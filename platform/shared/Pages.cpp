#include "platform/Pages.h"

#include "platform/Announcements.h"
#include "platform/Toolkit.h"

namespace platform {

void SelectPage(Control& panel, int index, PageTurn turn) {
    const int count = PageCount(panel);
    if (count == 0) {
        return;
    }
    const int page = ((index % count) + count) % count;
    ShowPage(panel, page);
    if (turn == PageTurn::Said) {
        Announce(panel, PageName(panel, page));
    }
}

void TurnPage(Control& panel, int step, PageTurn turn) {
    // Taken round here, not by the sum: a step as large as an int's range stays defined.
    const int count = PageCount(panel);
    if (count > 0) {
        SelectPage(panel, SelectedPage(panel) % count + step % count, turn);
    }
}

}  // namespace platform
