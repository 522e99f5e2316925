/*
 * Drives fields, text areas and message boxes through Qt's accessibility interfaces, as assistive
 * technology would, and checks both what it can read and what it may change. FieldWindow supplies
 * a window with named fields, and accessible() hands back the interface of a control in it.
 * ModalDriver runs its whileOpen callback before ShowMessage returns, so checks in the callback
 * see an open box and the lines after ShowMessage see none. The edit test crosses kEditors with
 * kEdits, so a new row in either table is tried against all rows of the other.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <vector>

#include "platform/Messages.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/Controls.h"
#include "platform/qt/WindowWidget.h"
#include "support/Announcements.h"
#include "support/FieldWindow.h"
#include "support/ModalDriver.h"

namespace {

using testing_support::announces;
using testing_support::FieldWindow;
using testing_support::lastAnnouncement;
using testing_support::ModalDriver;

QAccessibleInterface& accessible(QWidget& widget) {
    // Qt keeps and owns the interface, so callers must not delete it, and it is of use only while
    // the widget lives.
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&widget);
    EXPECT_NE(access, nullptr);
    EXPECT_NE(access->textInterface(), nullptr);
    EXPECT_NE(access->editableTextInterface(), nullptr);
    return *access;
}

// A screen reader builds the line it speaks from the attribute runs: a run that stops short
// drops characters from what the player hears.
TEST(FieldAccessibility, theWholeValueIsOneAttributeRunAtEveryOffset) {
    FieldWindow window{{"field", ""}};
    auto& field = window.control<platform::TextField>("field");
    // Offsets count UTF-16 units: "a" with the emoji has three, so offset 2 falls inside the emoji
    // and must still report the run 0 to 3.
    for (const char* text : {"", "0", "30", "ギルディス", "a\xF0\x9F\x98\x80", "メガネ君\r"}) {
        window.setText("field", text);
        QAccessibleTextInterface& access = *accessible(field).textInterface();
        const int count = static_cast<int>(field.text().size());
        ASSERT_EQ(access.characterCount(), count) << text;
        EXPECT_EQ(access.text(0, count), field.text());
        EXPECT_EQ(accessible(field).text(QAccessible::Value), field.text());
        // The end offset is included because a cursor can stand after the last character. For the
        // empty text the loop runs once and expects the run 0 to 0.
        for (int offset = 0; offset <= count; ++offset) {
            // -2 is neither a valid start nor the -1 that marks a bad offset, so outputs left
            // unwritten fail the checks.
            int start = -2;
            int end = -2;
            access.attributes(offset, &start, &end);
            EXPECT_EQ(start, 0) << text << " at " << offset;
            EXPECT_EQ(end, count) << text << " at " << offset;
        }
        int start = 0;
        int end = 0;
        // One past the end offset is outside the text, and both outputs must then become -1.
        access.attributes(count + 1, &start, &end);
        EXPECT_EQ(start, -1);
        EXPECT_EQ(end, -1);
    }
}

TEST(FieldAccessibility, readsAndMovesTheCursorAndTheSelection) {
    FieldWindow window{{"field", "ギルディス"}};
    auto& field = window.control<platform::TextField>("field");
    QAccessibleTextInterface& access = *accessible(field).textInterface();
    // The end offset is exclusive: 1 to 3 takes the second and third characters, ルデ, and
    // selection() must report the same pair back.
    access.setSelection(0, 1, 3);
    EXPECT_EQ(field.selectedText(), QStringLiteral("ルデ"));
    int start = 0;
    int end = 0;
    access.selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(1, 3));
    EXPECT_EQ(access.selectionCount(), 1);
    access.removeSelection(0);
    EXPECT_EQ(access.selectionCount(), 0);
    access.setCursorPosition(4);
    EXPECT_EQ(access.cursorPosition(), 4);
    EXPECT_TRUE(accessible(field).state().editable);
}

// One edit made through the accessibility interface. The same function is run twice, first behind
// an open box, where it must change nothing, and then with no box, where it must give the result.
struct Edit {
    const char* what;
    std::function<void(QAccessibleInterface&)> make;
    const char* result;  // from "ギルディス"
};

// For the five-character text, deleteText(99, 2) has 99 brought down to 5 and the ends swapped, so
// characters 2 to 5 go and ギル is left. insertText(-5) inserts at 0.
const Edit kEdits[] = {
    {"set the value", [](auto& a) { a.setText(QAccessible::Value, QStringLiteral("魔王")); },
     "魔王"},
    {"insert", [](auto& a) { a.editableTextInterface()->insertText(1, QStringLiteral("x")); },
     "ギxルディス"},
    {"delete", [](auto& a) { a.editableTextInterface()->deleteText(0, 2); }, "ディス"},
    {"replace",
     [](auto& a) { a.editableTextInterface()->replaceText(0, 5, QStringLiteral("勇者")); }, "勇者"},
    // Offsets come from another program: out of order or outside the text, they are kept in.
    {"delete backwards past the end", [](auto& a) { a.editableTextInterface()->deleteText(99, 2); },
     "ギル"},
    {"insert before the start",
     [](auto& a) { a.editableTextInterface()->insertText(-5, QStringLiteral("x")); },
     "xギルディス"},
};

// A field of either kind in a window of its own, holding "ギルディス".
struct Editor {
    const char* kind;
    platform::ControlKind control;
};

const Editor kEditors[] = {{"text field", platform::ControlKind::TextField},
                           {"text area", platform::ControlKind::TextArea}};

// The cast at the end relies on kEditors holding just text areas and line edits; another kind of
// control needs its own branch here and in newEditor.
QString textOf(QWidget& editor) {
    if (auto* area = qobject_cast<QTextEdit*>(&editor)) {
        return area->toPlainText();
    }
    return static_cast<QLineEdit&>(editor).text();
}

// The starting text is set on the Qt widget itself, so it does not depend on the accessibility
// code being tested.
QWidget& newEditor(FieldWindow& window, const Editor& editor) {
    QWidget& widget = platform::Widget(window.NewControl(editor.control, "editor"));
    if (auto* area = qobject_cast<QTextEdit*>(&widget)) {
        area->setPlainText(QStringLiteral("ギルディス"));
    } else {
        static_cast<QLineEdit&>(widget).setText(QStringLiteral("ギルディス"));
    }
    return widget;
}

// The keyboard and the mouse cannot touch a field behind an open box; assistive technology
// must not either, or the next box would use a text the player could not have typed.
TEST(FieldAccessibility, editsChangeAFieldOnlyWhileNoBoxIsOpen) {
    for (const Editor& kind : kEditors) {
        for (const Edit& edit : kEdits) {
            // Each edit gets a fresh window because the edit made after the box changes the text.
            FieldWindow window{};
            QWidget& editor = newEditor(window, kind);
            ModalDriver driver;
            driver.whileOpen = [&](QMessageBox&) { edit.make(accessible(editor)); };
            platform::ShowMessage("説得");
            // The first edit runs inside the box's callback, so without a box the unchanged text
            // below would prove nothing.
            ASSERT_EQ(driver.boxes.size(), 1u);
            EXPECT_EQ(textOf(editor), QStringLiteral("ギルディス"))
                << kind.kind << ": " << edit.what;

            edit.make(accessible(editor));
            EXPECT_EQ(textOf(editor).toStdString(), edit.result) << kind.kind << ": " << edit.what;
        }
    }
}

TEST(AreaAccessibility, keepsTheTextPlainAndReadsLinesAsTheyWrap) {
    FieldWindow window{};
    auto& area = dynamic_cast<platform::TextArea&>(
        window.NewControl(platform::ControlKind::TextArea, "area"));
    // At 120 pixels wide the 40-character profile below has to wrap. Line boundaries come from the
    // layout, so the window is also shown and waited for before they are read.
    area.setGeometry(0, 0, 120, 200);
    platform::WindowWidget& widget = platform::Widget(window);
    widget.resize(200, 250);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    QAccessibleInterface& access = accessible(area);
    // Tags set through the interface must come back as typed; if they were taken as rich text, the
    // plain text would be just 魔王.
    access.setText(QAccessible::Value, QStringLiteral("<b>魔王</b>"));
    EXPECT_EQ(area.toPlainText(), QStringLiteral("<b>魔王</b>"));

    const QString profile = QString(QStringLiteral("魔王の手下")).repeated(8);
    access.setText(QAccessible::Value, profile);
    int start = -1;
    int end = -1;
    const QString first =
        access.textInterface()->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_GT(end, 0);
    EXPECT_LT(end, profile.size()) << "one line for a text that wraps";
    // The first visual line must be exactly the profile's first end characters, so the text and
    // the offsets returned with it agree.
    EXPECT_EQ(first, profile.left(end));
    // The offset where the first line wraps is asked on purpose: a wrap must not split the
    // attribute run, which still covers 0 to 40.
    access.textInterface()->attributes(end, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, static_cast<int>(profile.size())));
}

#if defined(Q_OS_LINUX)
// A screen reader that reads only labels of three words or more would say nothing of a
// Japanese sentence but the box's title; the box's own text it reads whole.
TEST(BoxAccessibility, theBoxReadsAsItsWholeTextAndNothingInItMoves) {
    platform::InstallAccessibility();  // as the main window does
    ModalDriver driver;
    std::vector<QString> texts;
    // A failed ASSERT in this callback leaves just the callback, not the test; texts then lacks an
    // entry and the comparison at the end fails too.
    driver.whileOpen = [&](QMessageBox& box) {
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&box);
        ASSERT_NE(access, nullptr);
        EXPECT_EQ(access->role(), QAccessible::AlertMessage);
        QAccessibleTextInterface* text = access->textInterface();
        ASSERT_NE(text, nullptr);
        const int count = text->characterCount();
        texts.push_back(text->text(0, count));
        // Range ends may come in either order and are kept within the text: count and -5 become 0
        // and count, while two ends past the text give an empty string.
        EXPECT_EQ(text->text(count, -5), text->text(0, count)) << "a range from either end";
        EXPECT_EQ(text->text(2, 1), text->text(1, 2));
        EXPECT_EQ(text->text(count + 3, count + 9), QString());
        int start = -1;
        int end = -1;
        text->attributes(count / 2, &start, &end);
        EXPECT_EQ(std::pair(start, end), std::pair(0, count));
        // The box's text is for reading alone, so a request to select all of it must leave no
        // selection.
        text->setSelection(0, 0, count);
        EXPECT_EQ(text->selectionCount(), 0);
    };
    platform::ShowMessage("カモミールは飴を使った！\rソニ子が寝返った！");
    platform::ShowMessage("<b>x</b>");
    EXPECT_EQ(texts,
              (std::vector<QString>{QStringLiteral(u"カモミールは飴を使った！\nソニ子が寝返った！"),
                                    QStringLiteral("<b>x</b>")}));
}
#endif

// Levels the game writes are heard without the player going to look, after the box that
// follows them, and only the latest text of each field.
TEST(Announcements, whatTheGameWritesIsSaidByTheFieldsNamesOnceNoBoxIsOpen) {
    FieldWindow window{{"persuasion", "0"}, {"anger", "30"}};
    window.control<platform::TextField>("persuasion").setAccessibleName(QStringLiteral("説得具合"));
    window.control<platform::TextField>("anger").setAccessibleName(QStringLiteral("怒り"));
    platform::Widget(window).show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&platform::Widget(window)));
    // The texts a window starts with are not announced, so 0 and 30 must not be heard when it is
    // shown.
    EXPECT_EQ(lastAnnouncement(window), QString());

    ModalDriver driver;
    driver.whileOpen = [&](QMessageBox&) {
        // The wait gives a delayed announcement time to appear, so the check also catches one that
        // a timer would make while the box is open.
        QTest::qWait(150);
        EXPECT_EQ(lastAnnouncement(window), QString());
    };
    window.setText("persuasion", "10");
    window.setText("anger", "50");
    window.setText("anger", "77");
    platform::ShowMessage("説得失敗");
    ASSERT_EQ(driver.boxes.size(), 1u);
    // Both fields share one announcement, each with its latest value: the anger went from 30 to 50
    // to 77, and 50 is not spoken.
    EXPECT_TRUE(announces(window, QStringLiteral("説得具合 10、怒り 77")));

    // Writing what a field already holds says nothing.
    window.setText("anger", "77");
    window.setText("persuasion", "20");
    // The whole announcement is compared, so the anger's repeated 77 would show up here if it had
    // been queued again.
    EXPECT_TRUE(announces(window, QStringLiteral("説得具合 20")));
}

}  // namespace
