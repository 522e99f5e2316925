#include "platform/Fields.h"

#include "platform/Announcements.h"
#include "platform/web/Controls.h"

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
    Announce(field, field.element().attribute("aria-label") + " " + std::string(text));
}

}  // namespace platform
