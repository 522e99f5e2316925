#include "platform/Toolkit.h"
#include "platform/web/Controls.h"

namespace platform {

std::string FieldText(const TextField& field) {
    return field.text();
}

void ShowFieldText(TextField& field, std::string_view text) {
    field.setText(text);
}

const Control& ControlOf(const TextField& field) {
    return field;
}

std::string SpokenName(const Control& control) {
    return dynamic_cast<const ElementControl&>(control).element().attribute("aria-label");
}

}  // namespace platform
