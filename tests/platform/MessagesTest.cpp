/*
 * Opens real message boxes through platform::ShowMessage and ReportUnhandledException and checks
 * what they show and how they close. ModalDriver dismisses each box and records its text, format,
 * icon and modality in boxes, so a test can examine them after the call returns. Checks that need
 * the live box, such as its geometry or child widgets, run in whileOpen. A short text must stay in
 * the box's own label, and one too big for the screen must move to a scrolling view.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "platform/Exceptions.h"
#include "platform/Messages.h"
#include "platform/RunTime.h"
#include "platform/qt/QtText.h"
#include "support/ModalDriver.h"

namespace {

using testing_support::ModalDriver;

TEST(ModalMessageBox, showsTheTextAsPlainTextWithCarriageReturnsAsLineBreaks) {
    ModalDriver driver;
    platform::ShowMessage("<b>x</b><img src=/etc/passwd>\r「別の世界でご活躍下さい<(_ _)>。」");

    ASSERT_EQ(driver.boxes.size(), 1u);
    const auto& box = driver.boxes.front();
    EXPECT_EQ(box.text, QStringLiteral(
                            u"<b>x</b><img src=/etc/passwd>\n「別の世界でご活躍下さい<(_ _)>。」"));
    EXPECT_EQ(box.format, Qt::PlainText);
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_TRUE(box.applicationModal);
}

TEST(ModalMessageBox, returnsOnlyOnceDismissedWithEscapeToo) {
    ModalDriver driver;
    driver.useEscape = true;
    platform::ShowMessage("one");
    // A carriage return followed by a line feed is one line break, not two, so "two\r\nlines" is
    // shown on two lines with no empty one between.
    platform::ShowMessage("two\r\nlines");
    ASSERT_EQ(driver.boxes.size(), 2u);
    EXPECT_EQ(driver.boxes[1].text, QStringLiteral("two\nlines"));
}

TEST(ModalMessageBox, reportsAnUnhandledExceptionByName) {
    ModalDriver driver;
    // The exception travels as an exception_ptr, so the reporter has to recover both its type's
    // name and the missing control's name from it.
    platform::ReportUnhandledException(
        std::make_exception_ptr(platform::NilObjectException("TextField9")));
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(driver.boxes[0].text.contains(QStringLiteral("NilObjectException")));
    EXPECT_TRUE(driver.boxes[0].text.contains(QStringLiteral("TextField9")));
}

// Repeats whole strings, which a std::string(count, char) cannot do for "あ", as it takes several
// bytes in UTF-8.
std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

struct LongText {
    const char* name;
    std::string text;
    Qt::Key dismissFromTheText;
};

// A box taller or wider than the screen keeps its whole text, as plain text, in a view that
// scrolls, and its OK button on the screen; Return and Escape still dismiss it from there.
TEST(ModalMessageBox, aBoxForAnyTextFitsOnTheScreenWithItsOkButton) {
    // The rows overflow in different ways: a long text that can wrap, 32768 letters with nowhere
    // to break, and 400 short lines that are too tall together.
    const LongText texts[] = {
        {"a 32k-character name", repeated("あ", 32768) + "の説得失敗か！", Qt::Key_Return},
        {"32k letters with no break", std::string(32768, 'W') + "<b>x</b>", Qt::Key_Escape},
        {"hundreds of line breaks", repeated("メガネ君\r", 400), Qt::Key_Return},
    };
    for (const LongText& t : texts) {
        // The expected text goes through the same display conversion as the box's, so carriage
        // returns compare as line breaks.
        const QString shown = platform::forDisplay(platform::toQString(t.text));
        ModalDriver driver;
        driver.whileOpen = [&](QMessageBox& box) {
            // Layout changes are posted as events, so the pending ones are delivered first;
            // otherwise the sizes below could be measured before the box has settled.
            QCoreApplication::sendPostedEvents(&box, QEvent::LayoutRequest);
            const QRect screen = box.screen()->availableGeometry();
            // The frame includes the title bar and borders, and the available geometry leaves out
            // areas such as a taskbar, so the whole window has to fit in the usable space.
            const QRect frame = box.frameGeometry();
            EXPECT_TRUE(screen.contains(frame))
                << t.name << ": " << frame.width() << " by " << frame.height() << " at "
                << frame.x() << "," << frame.y();
            const QAbstractButton* ok = box.button(QMessageBox::Ok);
            ASSERT_NE(ok, nullptr);
            EXPECT_TRUE(ok->isVisible()) << t.name;
            // The button's corner is converted to the box's coordinates, because a button can
            // count as visible and still lie outside the box.
            EXPECT_TRUE(box.rect().contains(QRect(ok->mapTo(&box, QPoint(0, 0)), ok->size())))
                << t.name;

            auto* view = box.findChild<QPlainTextEdit*>();
            ASSERT_NE(view, nullptr) << t.name;
            EXPECT_TRUE(view->isVisible()) << t.name;
            // The view takes the room that the screen has in the direction the text overflows.
            EXPECT_TRUE(view->height() > screen.height() / 2 || view->width() > screen.width() / 2)
                << t.name << ": " << view->width() << " by " << view->height();
            EXPECT_TRUE(view->isReadOnly()) << t.name;
            EXPECT_EQ(view->toPlainText(), shown) << t.name;
            // A maximum above 0 means there is more text than the view can show at once, so the
            // rest is reached by scrolling.
            EXPECT_GT(view->verticalScrollBar()->maximum(), 0) << t.name;
            view->setFocus();
            // The key goes to the text view and not to the OK button, so the view must let it pass
            // on to the box.
            QTest::keyClick(view, t.dismissFromTheText);
        };
        platform::ShowMessage(t.text);
        ASSERT_EQ(driver.boxes.size(), 1u) << t.name;
        // The box's own text must stay complete even though the view displays it, since that
        // property is also what the driver records.
        EXPECT_EQ(driver.boxes[0].text, shown) << t.name;
        EXPECT_EQ(driver.boxes[0].format, Qt::PlainText) << t.name;
    }
}

TEST(ModalMessageBox, aShortTextStaysInTheBoxsOwnLabel) {
    ModalDriver driver;
    driver.whileOpen = [](QMessageBox& box) {
        EXPECT_EQ(box.findChild<QPlainTextEdit*>(), nullptr);
        // Qt gives a message box's text label this object name, which tells it apart from the
        // label that holds the icon.
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->text(), QStringLiteral(u"ギルディス\nの説得失敗か！"));
    };
    platform::ShowMessage("ギルディス\rの説得失敗か！");
    EXPECT_EQ(driver.boxes.size(), 1u);
}

}  // namespace
