#include <gtest/gtest.h>

#include <QLibraryInfo>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <memory>

#include "platform/Fields.h"
#include "platform/Toolkit.h"
#include "support/Announcements.h"
#include "support/Doubles.h"
#include "support/MainWindowFixture.h"
#include "support/ModalDriver.h"

namespace {

using testing_support::ModalDriver;
using testing_support::ScriptedRandom;

class KeyboardPlay : public testing_support::MainWindowFixture {
protected:
    // Sends the key where a real keyboard would, to the widget with the focus, or to the window
    // when nothing has it.
    void press(QKeyCombination key) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &widget();
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }
    int page() { return window->TabPanel1().currentIndex() + 1; }
};

TEST_F(KeyboardPlay, ctrlKeysTurnThePagesFromAnyField) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget()));
    // The steps build on one another from page 1: 2, 3, 2, 1, then back past the first page to 5
    // and forward past the last to 1. Shift+Tab is written as Backtab because Qt reports it as
    // that key.
    const std::pair<QKeyCombination, int> turns[] = {
        {Qt::CTRL | Qt::Key_Tab, 2},
        {Qt::CTRL | Qt::Key_PageDown, 3},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, 2},
        {Qt::CTRL | Qt::Key_PageUp, 1},
        {Qt::CTRL | Qt::Key_PageUp, 5},
        {Qt::CTRL | Qt::Key_Tab, 1},
    };
    for (const char* start : {"TextField1", "TextArea0", "TextField8"}) {
        window->TabPanel1().setCurrentIndex(0);
        platform::Widget(*window->FindControl(start)).setFocus();
        for (const auto& [key, expected] : turns) {
            press(key);
            EXPECT_EQ(page(), expected) << "from " << start;
            // The focus lands on a field of the new page; a screen reader also says which.
            EXPECT_TRUE(
                testing_support::announces(*window, QStringLiteral("手下%1").arg(expected)));
        }
    }
}

// Space, Return and the keypad's Enter each press the focused button.
class KeyboardPress : public KeyboardPlay, public ::testing::WithParamInterface<QKeyCombination> {};

TEST_P(KeyboardPress, playsAWholePersuadeTurnWithNoMouse) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget()));
    window->TextField1().setFocus();
    for (int i = 0; i < 3; ++i) {
        press(Qt::CTRL | Qt::Key_Tab);
    }
    ASSERT_EQ(page(), 4);
    // Said before the press: what is still unsaid when a box comes up is said with the turn's
    // values after it.
    EXPECT_TRUE(testing_support::announces(*window, QStringLiteral("手下4")));
    // The limit of 20 ends the loop if Tab never reaches the button, and the assertion after it
    // then reports the failure.
    for (int i = 0; i < 20 && QApplication::focusWidget() != &window->PushButton10(); ++i) {
        press(QKeyCombination(Qt::Key_Tab));
    }
    ASSERT_EQ(QApplication::focusWidget(), &window->PushButton10());

    // The timer must already be running, because the press does not return until the boxes it
    // opens are closed.
    ModalDriver driver;
    driver.key = Qt::Key_Return;
    // One fraction is scripted; a further draw would get 0.0.
    ScriptedRandom random({0.25});
    press(GetParam());

    ASSERT_EQ(driver.boxes.size(), 2u);
    EXPECT_EQ(driver.boxes[0].text.toStdString(), "マール「別の世界でご活躍下さい<(_ _)>。」");
    EXPECT_EQ(driver.boxes[1].text.toStdString(), "ギルディス「マールの説得失敗か！」");
    // The fields start at 0 and 30, so a failed persuasion still changes both.
    EXPECT_EQ(platform::GetFieldText(window->bosshp()), "80");
    EXPECT_EQ(platform::GetFieldText(window->isyutohp()), "55");
    EXPECT_TRUE(testing_support::announces(
        *window, QStringLiteral("監禁トリオの説得具合 80、魔王の怒りの塩梅 55")));
}

// Qt marks the keypad's Enter with its own key code and a keypad modifier, so this modifier must
// still count as a plain press.
INSTANTIATE_TEST_SUITE_P(Keys, KeyboardPress,
                         ::testing::Values(QKeyCombination(Qt::Key_Space),
                                           QKeyCombination(Qt::Key_Return),
                                           Qt::KeypadModifier | Qt::Key_Enter));

// Enter with a modifier is not a press: Ctrl+Enter and Shift+Enter stay free for the window.
TEST_F(KeyboardPlay, enterWithAModifierPressesNothing) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget()));
    // Index 3 is page 4, where PushButton10 stands; while hidden it could not take the focus.
    window->TabPanel1().setCurrentIndex(3);
    window->PushButton10().setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &window->PushButton10());
    // If a key did press the button, the driver would record and close the box, so the test would
    // fail and not hang.
    ModalDriver driver;
    for (const QKeyCombination key : {Qt::CTRL | Qt::Key_Return, Qt::SHIFT | Qt::Key_Enter}) {
        press(key);
    }
    EXPECT_TRUE(driver.boxes.empty());
}

TEST(ToolkitInJapanese, theStandardEditMenuOfAFieldSpeaksJapanese) {
    if (!platform::LoadToolkitTranslation("ja")) {
        GTEST_SKIP() << "Qt's Japanese catalogue is not installed in "
                     << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
    }
    platform::TextField field;
    field.setText(QStringLiteral("ギルディス"));
    // Qt hands ownership of this menu to the caller.
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    // The texts are searched and not compared whole, since Qt adds shortcuts and mnemonics to
    // them.
    EXPECT_TRUE(texts.join(QLatin1Char('|')).contains(QStringLiteral("元に戻す")))
        << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(texts.join(QLatin1Char('|')).contains(QStringLiteral("Undo")));
}

}  // namespace
