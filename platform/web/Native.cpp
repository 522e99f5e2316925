// The page built natively, to write its first state and to be tested: nothing waits, nothing
// runs on, and the end of the game is only recorded.

#include "platform/RunTime.h"
#include "platform/web/Page.h"

namespace platform::web {

namespace {

int& endedWith() {
    static int code = -1;
    return code;
}

}  // namespace

void WaitForBoxToClose(Element&) {}

void KeepRunning() {}

void EndPage(int code) {
    endedWith() = code;
}

int PageEndedWith() {
    return QuitRequestCount() > 0 ? endedWith() : -1;
}

}  // namespace platform::web
