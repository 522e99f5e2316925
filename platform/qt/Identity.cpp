// The application's names and icon, as Qt and the desktop take them.

#include <QApplication>
#include <QIcon>

#include "platform/Identity.h"
#include "platform/Toolkit.h"
#include "platform/qt/QtText.h"

namespace platform {

void ApplyIdentity(const ApplicationIdentity& identity) {
    QCoreApplication::setApplicationName(toQString(identity.name));
    QGuiApplication::setDesktopFileName(toQString(identity.desktopId));
    // Compiled in (CMakeLists.txt), so that start-up reads no extra file.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/velmoran/icon.png")));
}

}  // namespace platform
