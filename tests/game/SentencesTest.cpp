/*
 * Checks that game::Say fills the {name} places of a sentence from pairs of name and text in a
 * single pass, and throws std::invalid_argument for a place that no pair names.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/Actions.h"
#include "game/Sentences.h"
#include "platform/Exceptions.h"
#include "support/Doubles.h"
#include "support/FieldWindow.h"

namespace {

TEST(Say, fillsEveryNamedPlaceOnceWithWhatThePlayerTyped) {
    struct Case {
        std::string_view sentence;
        std::string king, minion, said;
    };
    // In the last row the king's "a}" goes unused and the unclosed brace is plain text, so
    // "{minion}{" gives "b{".
    const Case cases[] = {
        {"{king}「{minion}の説得失敗か！」", "王", "手下", "王「手下の説得失敗か！」"},
        {"{king}と{king}", "王", "", "王と王"},
        {"{minion}", "", "", ""},
        {"名前なし", "王", "手下", "名前なし"},
        // Braces the player types stay as typed, even when they spell a place's name.
        {"{king}「{minion}」", "{minion}", "{king}", "{minion}「{king}」"},
        {"{minion}{", "a}", "b", "b{"},
    };
    for (const Case& c : cases) {
        // Both pairs are passed for every row, so a pair the sentence does not name must be
        // accepted.
        EXPECT_EQ(game::Say(c.sentence, {{"king", c.king}, {"minion", c.minion}}), c.said)
            << c.sentence;
    }
}

TEST(Say, refusesAPlaceItHasNoFillingFor) {
    EXPECT_THROW(game::Say("{king}{third}", {{"king", "王"}}), std::invalid_argument);
}
}  // namespace
