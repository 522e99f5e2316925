/*
 * Converts a framework property value to the QVariant that Qt takes.
 */
#pragma once

#include <QColor>
#include <QVariant>

#include "platform/PropertySet.h"
#include "platform/QtText.h"

namespace platform {

inline QVariant toVariant(const PropertyValue& value) {
    struct Convert {
        QVariant operator()(std::int32_t v) const { return QVariant(static_cast<int>(v)); }
        QVariant operator()(bool v) const { return QVariant(v); }
        QVariant operator()(const Color& c) const { return QColor(c.red, c.green, c.blue); }
        QVariant operator()(const std::string& s) const { return toQString(s); }
    };
    // Visiting picks the overload by the held type, so a bool stays a bool instead of turning into
    // an integer.
    return std::visit(Convert{}, value);
}

}  // namespace platform
