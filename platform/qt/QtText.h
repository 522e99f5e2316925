#pragma once

// The one border between the game's UTF-8 texts and Qt's strings.

#include <QString>
#include <string>
#include <string_view>

namespace platform {

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toStdString(const QString& text) {
    return text.toUtf8().toStdString();
}

// The game breaks lines with a lone carriage return; Qt's displays want a line feed.
inline QString forDisplay(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace platform
