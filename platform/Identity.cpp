#include "platform/Identity.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/QtText.h"

namespace platform {

void SetApplicationIdentity(const ApplicationIdentity& identity) {
    QCoreApplication::setApplicationName(toQString(identity.name));
    QGuiApplication::setApplicationDisplayName(toQString(identity.displayName));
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

}  // namespace platform
