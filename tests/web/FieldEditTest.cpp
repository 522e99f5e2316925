#include <gtest/gtest.h>

#include <string>

#include "platform/web/Controls.h"

namespace {

using platform::ApplyFieldEdit;
using platform::FieldForDisplay;

struct EditCase {
    const char* what;
    std::string exact;
    std::string shownNow;  // what the <input> holds after the player's edit
    std::string expected;
};

// An <input> cannot hold a carriage return, so the field shows it as a space; the player's
// edits must still leave the ones they did not touch in the text the game reads.
const EditCase kEdits[] = {
    {"typing at the end", "メガネ君&ロールちゃん\r", "メガネ君&ロールちゃん 様",
     "メガネ君&ロールちゃん\r様"},
    {"typing at the start", "a\rb", "xa b", "xa\rb"},
    {"typing a space beside the break", "a\r", "a  ", "a\r "},
    {"deleting the break itself", "a\rb", "ab", "ab"},
    {"deleting before the break", "ab\rc", "a c", "a\rc"},
    {"replacing everything", "a\rb", "山田", "山田"},
    {"emptying the field", "a\rb", "", ""},
    {"a multi-byte character changed", "山田\r", "山本 ", "山本\r"},
    {"nothing changed", "x\ry", "x y", "x\ry"},
    {"pasting in the middle", "ab\rcd", "ab XYZcd", "ab\rXYZcd"},
};

TEST(FieldEdits, keepTheLineBreaksThePlayerDidNotTouch) {
    for (const EditCase& edit : kEdits) {
        EXPECT_EQ(ApplyFieldEdit(edit.exact, FieldForDisplay(edit.exact), edit.shownNow),
                  edit.expected)
            << edit.what;
    }
}

TEST(FieldEdits, readWhatTheFieldShowsWhenItNoLongerMatchesTheText) {
    EXPECT_EQ(ApplyFieldEdit("abc", "ab", "xyz"), "xyz");
}

TEST(FieldEdits, keepAHundredThousandCharacterPasteWhole) {
    const std::string pasted(100000, 'a');
    EXPECT_EQ(ApplyFieldEdit("\r", " ", " " + pasted), "\r" + pasted);
}

}  // namespace
