/*
 * Checks that a field's text survives a round trip unchanged, that writing the same text again
 * disturbs nothing, and that looking up a missing field, or a control of another kind, throws
 * NilObjectException.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "platform/qt/Controls.h"
#include "support/FieldWindow.h"

namespace {

using testing_support::FieldWindow;

TEST(FieldText, comesBackExactlyAsItWasSet) {
    FieldWindow window{{"field", ""}};
    // Carriage returns and line feeds are the hard cases, since a single-line edit must give them
    // back unchanged.
    for (const std::string text : {"abc\r", "メガネ君&ロールちゃん\r", "a\r\nb", "\rstart", "",
                                   " spaced ", "<b>x</b>", "\xF0\x9F\x98\x80"}) {
        window.setText("field", text);
        EXPECT_EQ(window.text("field"), text);
    }
}

TEST(FieldText, settingTheSameTextLeavesCursorSelectionAndUndoAlone) {
    FieldWindow window{{"field", "ギルディス"}};
    auto& field = window.control<platform::TextField>("field");
    field.setCursorPosition(2);
    QTest::keyClicks(&field, "x");  // gives the field something to undo
    field.setSelection(1, 2);

    // QLineEdit::setText clears the undo history and the selection even for equal text, so
    // SetFieldText must leave the widget alone when nothing changes. The undo below then takes
    // back the typed "x".
    platform::SetFieldText(field, platform::GetFieldText(field));

    EXPECT_EQ(field.selectionStart(), 1);
    EXPECT_EQ(field.selectedText().size(), 2);
    EXPECT_TRUE(field.isUndoAvailable());
    field.undo();
    EXPECT_EQ(window.text("field"), "ギルディス");
}

TEST(FieldText, aMissingFieldRaisesTheNilObjectExceptionWithItsName) {
    FieldWindow window{{"present", "1"}};
    try {
        platform::FindTextField(window, "absent");
        FAIL() << "no exception";
    } catch (const platform::NilObjectException& e) {
        EXPECT_EQ(e.missingName(), "absent");
    }
}

TEST(FieldText, aControlOfAnotherKindIsNotAField) {
    FieldWindow window{};
    // The name exists here, so the lookup must check the control's kind as well.
    window.NewControl(platform::ControlKind::Label, "Label1");
    EXPECT_THROW(platform::FindTextField(window, "Label1"), platform::NilObjectException);
}

}  // namespace
