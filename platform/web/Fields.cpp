#include "platform/Fields.h"

#include "platform/Window.h"
#include "platform/web/Controls.h"
#include "platform/web/Page.h"

namespace platform {

std::string GetFieldText(const TextField& field) {
    return field.text();
}

void SetFieldText(TextField& field, std::string_view text) {
    if (field.text() == text) {
        return;
    }
    field.setText(text);
    // A player who cannot see the page hears what the game changed in it.
    web::Announce(field.element().attribute("id"),
                  field.element().attribute("aria-label") + " " + std::string(text));
}

TextField& FindTextField(const Window& window, std::string_view name) {
    return window.control<TextField>(name);
}

}  // namespace platform
