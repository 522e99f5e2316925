#include "platform/Identity.h"

#include <QApplication>
#include <QIcon>

#include "platform/qt/QtText.h"

namespace platform {

namespace {

std::string& displayName() {
    static std::string name;
    return name;
}

}  // namespace

void SetApplicationIdentity(const ApplicationIdentity& identity) {
    displayName() = identity.displayName;
    QCoreApplication::setApplicationName(toQString(identity.name));
    QGuiApplication::setDesktopFileName(toQString(identity.desktopId));
    if (!identity.iconResource.empty()) {
        QApplication::setWindowIcon(QIcon(toQString(identity.iconResource)));
    }
}

const std::string& ApplicationDisplayName() {
    return displayName();
}

}  // namespace platform
