#include <gtest/gtest.h>

#include <QMenuBar>
#include <QPalette>
#include <QTabBar>
#include <QTest>
#include <cmath>

#include "game/Cast.h"
#include "platform/Fields.h"
#include "support/Doubles.h"
#include "support/MainWindowFixture.h"
#include "support/ModalDriver.h"
#include "support/ToolkitSupport.h"

namespace {

using testing_support::MessageRecorder;
using testing_support::ModalDriver;
using testing_support::ScriptedRandom;

class MainWindowTest : public testing_support::MainWindowFixture {
protected:
    // Pages are numbered from 1, as in the layout table, while Qt counts tabs from 0: page 4 is
    // index 3.
    void showPage(int page) { window->TabPanel1().setCurrentIndex(page - 1); }

    std::string text(std::string_view field) {
        return platform::GetFieldText(window->control<platform::TextField>(field));
    }

    // The focusable thing that has focus, naming the tab panel for its tab bar.
    std::string focusName() {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr) {
            return "(none)";
        }
        // Qt gives the focus to the QTabBar inside the panel, so the name that the layout uses is
        // found on its parent.
        if (qobject_cast<QTabBar*>(focus)) {
            focus = focus->parentWidget();
        }
        return focus->objectName().toStdString();
    }
};

TEST_F(MainWindowTest, opensWithItsTitleSizeButtonsAndWhiteBackground) {
    platform::WindowWidget& shown = widget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    EXPECT_EQ(shown.windowTitle(), QStringLiteral("メインページ"));
    EXPECT_EQ(shown.content().size(), QSize(777, 517));
    EXPECT_TRUE(shown.menuBar()->isVisible());
    // QRect::bottom() is top + height - 1, so the content must begin one pixel below it. A menu
    // bar 22 pixels high at the top has bottom 21, and the content starts at 22.
    EXPECT_EQ(shown.content().geometry().top(), shown.menuBar()->geometry().bottom() + 1);
    const Qt::WindowFlags flags = shown.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(shown.content().autoFillBackground());
    EXPECT_EQ(shown.content().palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(shown.content().minimumSize(), QSize(64, 64));
    EXPECT_EQ(shown.content().maximumSize(), QSize(32000, 32000));
    // The window itself carries the limit too, for the window manager to see.
    EXPECT_EQ(shown.maximumSize(), QSize(32000, 32000 + shown.menuBar()->sizeHint().height()));
}

TEST_F(MainWindowTest, aDarkDesktopThemeLeavesEveryTextReadable) {
    // ui::mein() returns the open window while there is one, so the old window has to go before
    // another can be built under the dark palette.
    delete window;
    const QPalette desktop = QApplication::palette();
    QPalette dark;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        dark.setColor(role, QColor(0x20, 0x20, 0x20));
    }
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(role, QColor(0xF0, 0xF0, 0xF0));
    }
    QApplication::setPalette(dark);
    window = &ui::mein();

    // Contrast is the difference in lightness, from 0 to 1. The dark theme's own pair, 0x20 and
    // 0xF0, is about 0.13 against 0.94, a difference of 0.81 that passes the 0.6 limit. Theme text
    // of 0xF0 left on the white content would reach only 0.06 and fail.
    const auto contrast = [](const QColor& a, const QColor& b) {
        return std::abs(a.lightnessF() - b.lightnessF());
    };
    const QColor behind = widget().content().palette().color(QPalette::Window);
    for (platform::Control* registered : window->controls()) {
        QWidget* control = &platform::Widget(*registered);
        const QPalette& p = control->palette();
        const std::string name = control->objectName().toStdString();
        if (dynamic_cast<QLineEdit*>(control) || dynamic_cast<QTextEdit*>(control)) {
            EXPECT_GT(contrast(p.color(QPalette::Text), p.color(QPalette::Base)), 0.6) << name;
        } else if (dynamic_cast<QPushButton*>(control)) {
            EXPECT_GT(contrast(p.color(QPalette::ButtonText), p.color(QPalette::Button)), 0.6)
                << name;
        } else {
            // Controls that are neither edits nor buttons are measured against the content's
            // background, since that is what lies behind their text.
            EXPECT_GT(contrast(p.color(QPalette::WindowText), behind), 0.6) << name;
        }
    }
    // The palette belongs to the whole application, so it must be put back for later tests. The
    // checks above are EXPECTs for that reason: a failing ASSERT would return before this line.
    QApplication::setPalette(desktop);
}

TEST_F(MainWindowTest, resizingMovesAndStretchesNoControl) {
    const auto controlAt = [this](std::size_t i) -> QWidget& {
        return platform::Widget(*window->controls()[i]);
    };
    // Geometries are kept by index into controls(), so before[i] and controlAt(i) refer to the
    // same control in the loops below.
    std::vector<QRect> before;
    for (std::size_t i = 0; i < window->controls().size(); ++i) {
        before.push_back(controlAt(i).geometry());
    }
    for (const QSize size : {QSize(64, 64), QSize(2000, 1500), QSize(777, 517)}) {
        // The outer widget holds the menu bar as well as the content, so its height is added to
        // make the content itself the requested size.
        widget().resize(size.width(), size.height() + widget().menuBar()->height());
        // Lets pending resize and layout events run, so that a control that did move would be seen
        // at its new place.
        QCoreApplication::processEvents();
        EXPECT_GE(widget().content().width(), 64);
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(controlAt(i).geometry(), before[i])
                << controlAt(i).objectName().toStdString();
        }
    }
}

TEST_F(MainWindowTest, choosingATabShowsExactlyThatPagesControls) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget()));
    EXPECT_EQ(window->TabPanel1().currentIndex(), 0);
    for (int page = 1; page <= static_cast<int>(game::kMinions.size()); ++page) {
        showPage(page);
        for (const layout::Control& row : layout::kControls) {
            // A row with page 0 lies outside the tab panel and stays visible whichever tab is
            // chosen; other rows show on their own page alone.
            const bool shown = row.page == 0 || row.page == page;
            EXPECT_EQ(platform::Widget(*window->FindControl(row.name)).isVisible(), shown)
                << row.name << " with page " << page;
        }
    }
}

TEST_F(MainWindowTest, tabMovesFocusInTabIndexOrderThroughTheSelectedPage) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget()));
    const std::pair<int, std::vector<std::string>> orders[] = {
        {1, {"TextField2", "PushButton3", "garahadhp", "TextArea1", "PushButton4"}},
        {5, {"TextField9", "garahadhp31", "PushButton11", "TextArea6"}},
    };
    for (const auto& [page, pageOrder] : orders) {
        showPage(page);
        std::vector<std::string> expected = {"TextField1", "isyutohp", "TextField3", "bosshp",
                                             "TabPanel1"};
        expected.insert(expected.end(), pageOrder.begin(), pageOrder.end());
        // TextField1 stands at both ends of the list, which proves that the Tab order wraps round.
        // Page 1 gives 5 + 5 + 4 = 14 stops and page 5 gives 13.
        expected.insert(expected.end(), {"TextArea0", "TextArea5", "TextField8", "TextField1"});
        window->TextField1().setFocus();
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // The name is noted before the key is sent, so the first entry is the field that
            // setFocus chose. Tab must also move on from the text areas; one that took it as a
            // character would repeat its own name in the list.
            seen.push_back(focusName());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(seen, expected) << "page " << page;
    }
}

TEST_F(MainWindowTest, typingTheDemonKingsNameEditsItNormally) {
    platform::TextField& field = window->TextField1();
    field.setFocus();
    field.setCursorPosition(2);
    // Typing at position 2 puts "ab" between ギル and ディス and leaves the cursor behind it, at 4.
    QTest::keyClicks(&field, "ab");
    EXPECT_EQ(text("TextField1"), "ギルabディス");
    EXPECT_EQ(field.cursorPosition(), 4);

    field.setSelection(0, 2);
    QTest::keyClicks(&field, "X");
    EXPECT_EQ(text("TextField1"), "Xabディス");

    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(text("TextField1"), "abディス");
    // Two undos take back the backspace and then the replacement of ギル by X, while the earlier
    // "ab" stays.
    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text("TextField1"), "ギルabディス");
}

TEST_F(MainWindowTest, everyValueFieldAcceptsEditing) {
    for (const char* name : {"isyutohp", "bosshp", "garahadhp", "garahadhp31", "TextField3"}) {
        platform::TextField& field = window->control<platform::TextField>(name);
        field.selectAll();
        QTest::keyClicks(&field, "77");
        EXPECT_EQ(text(name), "77") << name;
    }
}

TEST_F(MainWindowTest, theStoryFromTheStartPlaysOnTheRealWindowWithRealBoxes) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget()));
    showPage(4);
    // A real box runs its own event loop inside the click, so the driver must be in place before
    // the first press.
    ModalDriver driver;
    ScriptedRandom random({0.2, 0.3});
    const int quitsBefore = platform::QuitRequestCount();

    QTest::mouseClick(&window->PushButton10(), Qt::LeftButton);
    EXPECT_EQ(text("bosshp"), "80");
    EXPECT_EQ(text("isyutohp"), "50");
    EXPECT_EQ(platform::QuitRequestCount(), quitsBefore);

    // The first turn fails and leaves the quit count as it was. The second takes bosshp from 80 to
    // 160, succeeds, and raises the count by exactly one.
    QTest::mouseClick(&window->PushButton10(), Qt::LeftButton);
    EXPECT_EQ(text("bosshp"), "160");
    EXPECT_EQ(text("isyutohp"), "80");
    EXPECT_EQ(platform::QuitRequestCount(), quitsBefore + 1);

    std::vector<std::string> texts;
    for (const auto& box : driver.boxes) {
        texts.push_back(box.text.toStdString());
        // With Qt's default AutoText a message that looks like HTML would be shown as markup, and
        // these texts contain angle brackets and names from editable fields.
        EXPECT_EQ(box.format, Qt::PlainText);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "マール「別の世界でご活躍下さい<(_ _)>。」",
                         "ギルディス「マールの説得失敗か！」",
                         "マール「別の世界でご活躍下さい<(_ _)>。」",
                         "マールは説得に成功し、トリオは別世界に行く条件で勇者を解放した！",
                     }));
}

TEST_F(MainWindowTest, theImplicitInstanceIsTheSameWindowWhileItIsOpen) {
    EXPECT_EQ(&ui::mein(), window);
    EXPECT_EQ(&ui::mein(), window);
}

// The starting values of the fields are checked with the whole table; a label also shows
// its carriage return as a line break.
TEST_F(MainWindowTest, theDemonKingsLineBreaksWhereItsTextHoldsACarriageReturn) {
    EXPECT_EQ(window->Label2().text(),
              QStringLiteral("「全く魔王軍が\n勇者を救出とかあり得ん！」"));
}

}  // namespace
