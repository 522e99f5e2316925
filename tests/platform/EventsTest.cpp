#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QTest>
#include <utility>

#include "platform/Events.h"
#include "platform/Fields.h"
#include "platform/Messages.h"
#include "platform/Toolkit.h"
#include "platform/Window.h"
#include "platform/qt/Controls.h"
#include "support/Doubles.h"
#include "support/ModalDriver.h"

namespace {

using platform::ControlKind;
using platform::PushButton;
using platform::TextField;
using testing_support::ModalDriver;

// Two buttons and a field: "persuade" opens a real modal box, the others count their turns.
class BoxWindow : public platform::Window {
public:
    BoxWindow() : platform::Window("BoxWindow") {
        persuade = &add<PushButton>(ControlKind::PushButton, "persuade");
        candy = &add<PushButton>(ControlKind::PushButton, "candy");
        name = &add<TextField>(ControlKind::TextField, "name");
        pages = &add<platform::TabPanel>(ControlKind::TabPanel, "pages");
        ApplyPropertySet(*pages, {.name = "pages",
                                  .kind = ControlKind::TabPanel,
                                  .width = 200,
                                  .height = 40,
                                  .text = "一\r二\r三"});
        platform::ConnectEvent(*persuade, [this](PushButton&) {
            ++persuadeStarted;
            platform::ShowMessage("shout");
        });
        platform::ConnectEvent(*candy, [this](PushButton&) { ++candyRuns; });
        platform::ConnectEvent(*name, [this](TextField&, const std::string&) {
            ++keyRuns;
            return false;
        });
    }

    PushButton* persuade;
    PushButton* candy;
    TextField* name;
    platform::TabPanel* pages;
    int persuadeStarted = 0;
    int candyRuns = 0;
    int keyRuns = 0;

private:
    template <class Kind>
    Kind& add(ControlKind kind, const std::string& controlName) {
        // A cast to a reference throws std::bad_cast if the control is of another class, so a
        // wrong kind fails at once.
        return dynamic_cast<Kind&>(NewControl(kind, controlName));
    }
};

// A switch-access or voice-control press: it comes through the accessibility interface,
// which modality does not hold back, and lands as a click a moment later.
void pressAccessibly(QWidget& button) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

struct BehindTheBox {
    const char* name;
    void (*press)(QWidget&);
    int keepOpenMs;  // how long the box stays up after the press
};

// With 0 ms a delayed click lands after the box has gone, and with 300 ms it has time to land
// while the box is up; both must be dropped. The last row sends the signal without any click, so a
// guard placed in click() alone would not stop it.
const BehindTheBox kPresses[] = {
    {"accessible press, box dismissed at once", pressAccessibly, 0},
    {"accessible press, box kept open", pressAccessibly, 300},
    {"click in code", [](QWidget& b) { static_cast<PushButton&>(b).click(); }, 0},
    {"clicked signal", [](QWidget& b) { Q_EMIT static_cast<PushButton&>(b).clicked(); }, 0},
};

TEST(OpenBox, noGameHandlerRunsForAPressBehindItAndThePressIsNotKept) {
    for (const BehindTheBox& path : kPresses) {
        BoxWindow window;
        ModalDriver driver;
        bool pressed = false;  // once: a box let through would otherwise open boxes forever
        driver.whileOpen = [&](QMessageBox&) {
            EXPECT_TRUE(platform::IsMessageBoxOpen());
            if (!std::exchange(pressed, true)) {
                path.press(*window.candy);
                path.press(*window.persuade);
                QTest::qWait(path.keepOpenMs);
            }
        };
        // This returns after the box is dismissed, so the callback's presses have been made by the
        // next line.
        window.persuade->click();
        QTest::qWait(400);  // past any delayed click

        // A second box would mean that the press on "persuade" got through from behind the first.
        EXPECT_EQ(driver.boxes.size(), 1u) << path.name;
        EXPECT_EQ(window.persuadeStarted, 1) << path.name;
        EXPECT_EQ(window.candyRuns, 0) << path.name;
        EXPECT_FALSE(platform::IsMessageBoxOpen());

        // Once the box is gone, the very same press works again.
        path.press(*window.candy);
        // The accessible press needs time to become a click, while the other two routes run the
        // handler before they return.
        QTest::qWait(path.press == pressAccessibly ? 400 : 0);
        // Exactly 1 also shows that the earlier press was discarded and not held back until now.
        EXPECT_EQ(window.candyRuns, 1) << path.name;
    }
}

TEST(OpenBox, aKeyThatReachesAFieldBehindItRunsNoHandlerAndChangesNothing) {
    BoxWindow window;
    ModalDriver driver;
    driver.whileOpen = [&](QMessageBox&) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        // Sending the event straight to the field skips the toolkit's modal filtering, so the
        // field itself has to refuse the key.
        QCoreApplication::sendEvent(window.name, &key);
    };
    window.persuade->click();
    EXPECT_EQ(window.keyRuns, 0);
    EXPECT_EQ(platform::GetFieldText(*window.name), "");

    QTest::keyClick(window.name, Qt::Key_B);
    EXPECT_EQ(window.keyRuns, 1);
    EXPECT_EQ(platform::GetFieldText(*window.name), "b");
}

// What assistive technology can reach behind a box, which modality holds back from the mouse
// and the keyboard only: each path, and what it would have changed.
struct AccessiblyBehindTheBox {
    const char* name;
    void (*act)(BoxWindow&);
    bool (*changed)(const BoxWindow&);
};

QAccessibleInterface* tabOf(platform::TabPanel& panel, int index) {
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(panel.tabBar());
    return bar != nullptr ? bar->child(index) : nullptr;
}

const AccessiblyBehindTheBox kAccessibleActs[] = {
    {"a tab's press",
     [](BoxWindow& w) {
         QAccessibleInterface* tab = tabOf(*w.pages, 2);
         ASSERT_NE(tab, nullptr);
         ASSERT_NE(tab->actionInterface(), nullptr);
         tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
     },
     [](const BoxWindow& w) { return platform::SelectedPage(*w.pages) != 0; }},
    {"a button's press", [](BoxWindow& w) { pressAccessibly(*w.candy); },
     [](const BoxWindow& w) { return w.candyRuns != 0; }},
    {"a field's edit",
     [](BoxWindow& w) {
         QAccessibleInterface* field = QAccessible::queryAccessibleInterface(w.name);
         ASSERT_NE(field, nullptr);
         ASSERT_NE(field->editableTextInterface(), nullptr);
         field->editableTextInterface()->insertText(0, QStringLiteral("飴"));
     },
     [](const BoxWindow& w) { return !platform::GetFieldText(*w.name).empty(); }},
};

TEST(OpenBox, nothingAssistiveTechnologyDoesBehindItChangesTheWindow) {
    for (const AccessiblyBehindTheBox& path : kAccessibleActs) {
        BoxWindow window;
        ModalDriver driver;
        driver.whileOpen = [&](QMessageBox&) {
            path.act(window);
            QTest::qWait(300);  // past a press landing late
            EXPECT_FALSE(path.changed(window)) << path.name << ", with the box open";
        };
        window.persuade->click();
        QTest::qWait(300);
        ASSERT_EQ(driver.boxes.size(), 1u) << path.name;
        EXPECT_FALSE(path.changed(window)) << path.name;

        // Once the box is gone, the very same act works.
        path.act(window);
        QTest::qWait(300);
        EXPECT_TRUE(path.changed(window)) << path.name;
    }
}

TEST(OpenBox, aRecordedMessageIsNoBox) {
    testing_support::MessageRecorder recorder;
    BoxWindow window;
    // The click comes while the message is being presented. As the recorder opens no box, the
    // handler must run, so the guard depends on a real box and not on ShowMessage being in
    // progress.
    recorder.onPresent = [&] { window.candy->click(); };
    window.persuade->click();
    EXPECT_EQ(window.candyRuns, 1);
}

// A key's repeats as the X server sends them: Qt flags most of them, but on a loaded machine
// some come as a release and a fresh press with one time between them.
void holdKey(QWidget& target, Qt::Key key, quint64& time) {
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        repeat.setTimestamp(time += 30);
        QApplication::sendEvent(&target, &repeat);
    }
    for (int i = 0; i < 3; ++i) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        release.setTimestamp(time += 30);
        press.setTimestamp(time);
        QApplication::sendEvent(&target, &release);
        QApplication::sendEvent(&target, &press);
    }
}

void pressKey(QWidget& target, Qt::Key key, quint64& time) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    press.setTimestamp(time += 500);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    release.setTimestamp(time += 80);
    QApplication::sendEvent(&target, &release);
}

TEST(HeldKey, pressesAButtonOnceAndNeverClosesTheBoxItOpened) {
    BoxWindow window;
    quint64 time = 1000;
    ModalDriver driver;
    driver.whileOpen = [&](QMessageBox& box) {
        QWidget& focused = box.focusWidget() != nullptr ? *box.focusWidget() : box;
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}) {
            holdKey(focused, key, time);
        }
        // The box's default button clicks a moment after the key.
        QTest::qWait(250);
        EXPECT_TRUE(box.isVisible()) << "a held key closed the box";
        pressKey(focused, Qt::Key_Return, time);
        QTest::qWait(250);
        EXPECT_FALSE(box.isVisible()) << "a fresh Return left the box open";
    };
    pressKey(*window.persuade, Qt::Key_Return, time);
    ASSERT_EQ(driver.boxes.size(), 1u);
    holdKey(*window.persuade, Qt::Key_Return, time);
    holdKey(*window.persuade, Qt::Key_Enter, time);
    EXPECT_EQ(window.persuadeStarted, 1) << "a held key pressed the button again";
    EXPECT_EQ(driver.boxes.size(), 1u);

    // Space presses on its release; a held one, once.
    window.candy->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    down.setTimestamp(time += 500);
    QApplication::sendEvent(window.candy, &down);
    holdKey(*window.candy, Qt::Key_Space, time);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    up.setTimestamp(time += 80);
    QApplication::sendEvent(window.candy, &up);
    EXPECT_EQ(window.candyRuns, 1);
}

}  // namespace
