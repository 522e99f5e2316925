#include "platform/Toolkit.h"
#include "platform/qt/Controls.h"
#include "platform/qt/QtText.h"

namespace platform {

std::string FieldText(const TextField& field) {
    return toStdString(field.text());
}

void ShowFieldText(TextField& field, std::string_view text) {
    field.setText(toQString(text));
}

const Control& ControlOf(const TextField& field) {
    return field;
}

std::string SpokenName(const Control& control) {
    return toStdString(dynamic_cast<const QWidget&>(control).accessibleName());
}

}  // namespace platform
