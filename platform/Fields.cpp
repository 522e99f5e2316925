#include "platform/Fields.h"

#include "platform/QtText.h"
#include "platform/Window.h"

namespace platform {

std::string GetFieldText(const TextField& field) {
    return toStdString(field.text());
}

void SetFieldText(TextField& field, std::string_view text) {
    const QString wanted = toQString(text);
    if (field.text() != wanted) {
        field.setText(wanted);
    }
}

TextField& FindTextField(const Window& window, std::string_view name) {
    return window.control<TextField>(name);
}

}  // namespace platform
