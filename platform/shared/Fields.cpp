#include "platform/Fields.h"

#include "platform/Announcements.h"
#include "platform/Toolkit.h"
#include "platform/Window.h"

namespace platform {

std::string GetFieldText(const TextField& field) {
    return FieldText(field);
}

void SetFieldText(TextField& field, std::string_view text) {
    if (FieldText(field) == text) {
        return;
    }
    ShowFieldText(field, text);
    // A player who cannot see the window hears what the game changed in it.
    const Control& control = ControlOf(field);
    Announce(control, SpokenName(control) + " " + std::string(text));
}

TextField& FindTextField(const Window& window, std::string_view name) {
    return window.control<TextField>(name);
}

}  // namespace platform
