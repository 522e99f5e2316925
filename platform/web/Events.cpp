// What the page tells the game: presses, keys, edits, page turns and menu items.

#include "platform/web/Events.h"

#include "platform/Menu.h"
#include "platform/Pages.h"
#include "platform/RunTime.h"
#include "platform/Window.h"
#include "platform/web/Controls.h"
#include "platform/web/Page.h"

namespace platform {

void ListenForKeys(TextField& field, KeyDownHandler handler) {
    field.setKeyDownHandler(std::move(handler));
}

void ListenForPresses(PushButton& button, ActionHandler handler) {
    button.setActionHandler(std::move(handler));
}

namespace web {

namespace {

template <class Kind>
Kind* controlWithId(std::string_view id) {
    return dynamic_cast<Kind*>(FindLiveControl(id));
}

std::string_view browserCommand(EditCommand command) {
    switch (command) {
        case EditCommand::Undo:
            return "undo";
        case EditCommand::Cut:
            return "cut";
        case EditCommand::Copy:
            return "copy";
        case EditCommand::Paste:
            return "paste";
        case EditCommand::Clear:
            return "delete";
        case EditCommand::SelectAll:
            return "selectAll";
    }
    return "";
}

}  // namespace

void Press(std::string_view id) {
    if (auto* button = controlWithId<PushButton>(id);
        button != nullptr && button->actionHandler()) {
        button->actionHandler()(*button);
    }
}

bool KeyDown(std::string_view id, std::string_view key) {
    auto* field = controlWithId<TextField>(id);
    if (field == nullptr || !field->keyDownHandler()) {
        return false;
    }
    return field->keyDownHandler()(*field, std::string(key));
}

void Input(std::string_view id, std::string_view shown) {
    if (auto* field = controlWithId<TextField>(id)) {
        if (!EnterGame([&] { field->takeInput(shown); })) {
            // The field shows what it holds again, like every other field behind the box.
            field->setText(std::string(field->text()));
        }
    }
}

void SelectPage(std::string_view panelId, int index) {
    if (Control* panel = FindLiveControl(panelId)) {
        EnterGame([&] { platform::SelectPage(*panel, index); });
    }
}

void TurnPage(std::string_view panelId, int step, PageTurn turn) {
    if (Control* panel = FindLiveControl(panelId)) {
        EnterGame([&] { platform::TurnPage(*panel, step, turn); });
    }
}

void ChooseQuit() {
    EnterGame([] { RequestQuit(0); });
}

void MenuOpening(std::string_view menuId, const EditTarget& target) {
    const MenuItem* menu = FindLiveMenuItem(menuId);
    if (menu == nullptr) {
        return;
    }
    for (const auto& item : menu->children()) {
        if (const auto command = SelfEnablingCommand(*item)) {
            Element entry = Element::byId(item->name());
            if (CanAct(*command, target)) {
                entry.removeAttribute("disabled");
            } else {
                entry.setAttribute("disabled", "");
            }
        }
    }
}

std::string ChooseMenuItem(std::string_view itemId, const EditTarget& target) {
    const MenuItem* item = FindLiveMenuItem(itemId);
    if (item == nullptr) {
        return {};
    }
    if (item->kind() == MenuItemKind::Quit) {
        ChooseQuit();
        return {};
    }
    std::string chosen;
    if (const auto command = EditCommandNamed(item->name())) {
        EnterGame([&] {
            if (CanAct(*command, target)) {
                chosen = browserCommand(*command);
            }
        });
    }
    return chosen;
}

}  // namespace web
}  // namespace platform
