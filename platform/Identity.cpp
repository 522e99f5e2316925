#include "platform/Identity.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/QtText.h"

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

bool LoadToolkitTranslation(const std::string& language) {
    // Parented to the application, so it lives exactly as long as the texts it translates.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(toQString(language)), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

const std::string& ApplicationDisplayName() {
    return displayName();
}

}  // namespace platform
