// The player's inputs on the page, as its script brings them to the game.

#include "platform/Fields.h"
#include "platform/Messages.h"
#include "platform/Window.h"
#include "platform/web/Controls.h"
#include "platform/web/Events.h"
#include "platform/web/Page.h"
#include "support/ToolkitSupport.h"

void testing_support::press(platform::Window&, std::string_view button) {
    platform::web::Press(button);
}

void testing_support::keyDown(platform::Window&, std::string_view field, const std::string& key) {
    platform::web::KeyDown(field, key);
}

void testing_support::edit(platform::Window&, std::string_view field, const std::string& shown) {
    platform::web::Input(field, shown);
}

void testing_support::chooseTab(platform::Window&, std::string_view panel, int index) {
    platform::web::SelectPage(panel, index);
}

void testing_support::turnPage(platform::Window&, std::string_view panel, int step) {
    platform::web::TurnPage(panel, step);
}

namespace {

// What the page tells of the field the Edit menu acts on.
platform::EditTarget& focused() {
    static platform::EditTarget target{.exists = true, .hasSelection = true, .hasText = true};
    return target;
}

}  // namespace

void testing_support::chooseMenuItem(platform::Window&, std::string_view item) {
    platform::web::ChooseMenuItem(item, focused());
}

void testing_support::focusField(platform::Window& window, std::optional<std::string_view> field) {
    const bool hasText =
        field && !platform::GetFieldText(window.control<platform::TextField>(*field)).empty();
    focused() = {.exists = field.has_value(), .hasSelection = hasText, .hasText = hasText};
}

bool testing_support::itemEnabled(platform::Window&, std::string_view menu, std::string_view item) {
    platform::web::MenuOpening(menu, focused());
    return !platform::web::Element::byId(item).hasAttribute("disabled");
}

std::string testing_support::shown(platform::Window& window, std::string_view field) {
    return dynamic_cast<platform::ElementControl&>(*window.FindControl(field)).element().value();
}

void testing_support::settle() {}

void testing_support::behindABox(const std::function<void()>& player) {
    platform::web::WhileABoxIsOpen(player);
    platform::ShowMessage("説得");
    platform::web::WhileABoxIsOpen({});
}
