#include "platform/Fields.h"

#include "platform/Announcements.h"
#include "platform/Window.h"
#include "platform/qt/Controls.h"
#include "platform/qt/QtText.h"

namespace platform {

std::string GetFieldText(const TextField& field) {
    return toStdString(field.text());
}

void SetFieldText(TextField& field, std::string_view text) {
    const QString wanted = toQString(text);
    if (field.text() == wanted) {
        return;
    }
    field.setText(wanted);
    // A player who cannot see the window hears what the game changed in it.
    Announce(field, toStdString(field.accessibleName() + QLatin1Char(' ') + wanted));
}

}  // namespace platform
