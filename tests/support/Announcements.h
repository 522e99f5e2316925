#pragma once

#include <QAccessible>
#include <QWidget>

#include "platform/qt/WindowWidget.h"

namespace testing_support {

// What the window last had a screen reader say without moving the focus, or nothing.
inline QString lastAnnouncement(const QWidget& window) {
    for (QObject* child : window.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        QAccessibleInterface* access =
            widget != nullptr ? QAccessible::queryAccessibleInterface(widget) : nullptr;
        if (access != nullptr && access->role() == QAccessible::Notification &&
            widget->isVisible()) {
            return access->text(QAccessible::Name);
        }
    }
    return {};
}

inline QString lastAnnouncement(const platform::Window& window) {
    return lastAnnouncement(platform::Widget(window));
}

}  // namespace testing_support
