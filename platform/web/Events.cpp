// What the page tells the game: presses, keys, edits, page turns and the quit item. The page's
// script calls these through the functions the module exports (Browser.cpp); the tests call
// them directly.

#include "platform/web/Events.h"

#include "platform/Messages.h"
#include "platform/RunTime.h"
#include "platform/web/Controls.h"
#include "platform/web/Page.h"

namespace platform {

void ConnectEvent(TextField& field, KeyDownHandler handler) {
    field.setKeyDownHandler(std::move(handler));
}

void ConnectEvent(PushButton& button, ActionHandler handler) {
    button.setActionHandler(std::move(handler));
}

namespace web {

namespace {

// Once the game has asked to end, or while a box holds a turn, nothing more reaches it: the
// page makes everything behind a box inert, and this keeps it so whatever the page does.
bool mayRunHandler() {
    return !IsMessageBoxOpen() && QuitRequestCount() == 0;
}

template <class Kind>
Kind* controlWithId(std::string_view id) {
    return dynamic_cast<Kind*>(ControlWithId(id));
}

// After each of the player's actions: what it changed is said, and the game ends if it asked to.
void finish() {
    SayHeldAnnouncements();
    if (QuitRequestCount() > 0) {
        EndPage(QuitCode());
    }
}

}  // namespace

void Press(std::string_view id) {
    auto* button = controlWithId<PushButton>(id);
    if (button == nullptr || !button->actionHandler() || !mayRunHandler()) {
        return;
    }
    InvokeHandler([&] { button->actionHandler()(*button); });
    finish();
}

bool KeyDown(std::string_view id, std::string_view key) {
    auto* field = controlWithId<TextField>(id);
    if (field == nullptr || !field->keyDownHandler()) {
        return false;
    }
    if (!mayRunHandler()) {
        return true;
    }
    bool swallow = false;
    InvokeHandler([&] { swallow = field->keyDownHandler()(*field, std::string(key)); });
    finish();
    return swallow;
}

void Input(std::string_view id, std::string_view shown) {
    if (auto* field = controlWithId<TextField>(id)) {
        field->takeInput(shown);
    }
}

void TurnPage(std::string_view panelId, int index) {
    auto* panel = controlWithId<TabPanel>(panelId);
    if (panel == nullptr || panel->count() == 0 || !mayRunHandler()) {
        return;
    }
    const int count = panel->count();
    panel->select(((index % count) + count) % count);
    Announce(panelId, panel->tabText(panel->selected()));
    finish();
}

void ChooseQuit() {
    if (!mayRunHandler()) {
        return;
    }
    RequestQuit(0);
    finish();
}

}  // namespace web
}  // namespace platform
