// The player's inputs on the desktop, by the paths that a modal box does not hold back.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QTabBar>
#include <QTest>

#include "platform/Window.h"
#include "platform/qt/Controls.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowWidget.h"
#include "support/ModalDriver.h"
#include "support/ToolkitSupport.h"

namespace {

QWidget& widget(platform::Window& window, std::string_view name) {
    return platform::Widget(*window.FindControl(name));
}

QAccessibleInterface& accessible(QWidget& widget) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&widget);
    if (found == nullptr) {
        throw std::runtime_error("no accessible interface");
    }
    return *found;
}

void doPress(QAccessibleInterface& target) {
    target.actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

}  // namespace

void testing_support::press(platform::Window& window, std::string_view button) {
    doPress(accessible(widget(window, button)));
}

void testing_support::keyDown(platform::Window& window, std::string_view field,
                              const std::string& key) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, platform::toQString(key));
    QCoreApplication::sendEvent(&widget(window, field), &press);
}

void testing_support::edit(platform::Window& window, std::string_view field,
                           const std::string& shown) {
    QAccessibleInterface& editor = accessible(widget(window, field));
    editor.editableTextInterface()->replaceText(0, editor.textInterface()->characterCount(),
                                                platform::toQString(shown));
}

void testing_support::chooseTab(platform::Window& window, std::string_view panel, int index) {
    auto& tabs = dynamic_cast<QTabWidget&>(widget(window, panel));
    doPress(*accessible(*tabs.tabBar()).child(index));
}

// Ctrl+Tab and its kin, which the window's shortcuts turn pages by.
void testing_support::turnPage(platform::Window& window, std::string_view panel, int step) {
    const QKeySequence wanted(step > 0 ? Qt::CTRL | Qt::Key_Tab : Qt::CTRL | Qt::Key_PageUp);
    for (QShortcut* shortcut : widget(window, panel).findChildren<QShortcut*>()) {
        if (shortcut->key() == wanted) {
            Q_EMIT shortcut->activated();
        }
    }
}

void testing_support::chooseMenuItem(platform::Window& window, std::string_view item) {
    const auto actions = platform::Widget(window).findChildren<QAction*>(platform::toQString(item));
    if (!actions.isEmpty()) {
        actions.front()->trigger();
    }
}

void testing_support::focusField(platform::Window& window, std::optional<std::string_view> field) {
    QWidget& shown = platform::Widget(window);
    shown.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
    if (!field) {
        shown.setFocus();
        return;
    }
    auto& editor = dynamic_cast<QLineEdit&>(widget(window, *field));
    editor.setFocus();
    editor.selectAll();
}

bool testing_support::itemEnabled(platform::Window& window, std::string_view menu,
                                  std::string_view item) {
    QWidget& shown = platform::Widget(window);
    Q_EMIT shown.findChild<QMenu*>(platform::toQString(menu))->aboutToShow();
    return shown.findChild<QAction*>(platform::toQString(item))->isEnabled();
}

std::string testing_support::shown(platform::Window& window, std::string_view field) {
    return dynamic_cast<QLineEdit&>(widget(window, field)).text().toStdString();
}

void testing_support::settle() {
    QTest::qWait(300);
}

void testing_support::behindABox(const std::function<void()>& player) {
    ModalDriver driver;
    driver.whileOpen = [&](QMessageBox&) {
        player();
        settle();
    };
    platform::ShowMessage("説得");
}
