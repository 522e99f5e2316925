// The page built natively, to write its first state and to be tested: nothing waits, nothing
// runs on, and the end of the game is only recorded.

#include <algorithm>
#include <vector>

#include "platform/RunTime.h"
#include "platform/web/Live.h"
#include "platform/web/Page.h"

namespace platform::web {

namespace {

int& endedWith() {
    static int code = -1;
    return code;
}

std::function<void()>& playerBehindBox() {
    static std::function<void()> player;
    return player;
}

}  // namespace

// The page is written with these; each is made on first asking and kept, as the page keeps it.
std::optional<Element> PageElement(std::string_view id) {
    if (std::find(kPageElements.begin(), kPageElements.end(), id) == kPageElements.end()) {
        return std::nullopt;
    }
    static std::vector<Element> page;
    Element element("div");
    element.setAttribute("id", id);
    page.push_back(element);
    return element;
}

void WaitForBoxToClose(Element&) {
    if (playerBehindBox()) {
        playerBehindBox()();
    }
}

void WhileABoxIsOpen(std::function<void()> player) {
    playerBehindBox() = std::move(player);
}

void BeginStartUp() {}

void GiveThePageATurn() {}

void KeepRunning() {}

void EndFailedStartUp() {}

void EndPage(int code) {
    endedWith() = code;
}

int PageEndedWith() {
    return QuitRequestCount() > 0 ? endedWith() : -1;
}

}  // namespace platform::web
