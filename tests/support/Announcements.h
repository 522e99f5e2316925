#pragma once

#include <QAccessible>
#include <QWidget>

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

}  // namespace testing_support
