#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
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

// Waits, for up to five seconds, until the window's last announcement reads `expected`. Qt's
// QTRY_ macros cannot stand in: a miss there goes to QTest's own log, and GoogleTest counts the
// test as passed.
inline ::testing::AssertionResult announces(const platform::Window& window,
                                            const QString& expected) {
    if (QTest::qWaitFor([&] { return lastAnnouncement(window) == expected; })) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the last announcement is \"" << lastAnnouncement(window).toStdString()
           << "\", not \"" << expected.toStdString() << '"';
}

}  // namespace testing_support
