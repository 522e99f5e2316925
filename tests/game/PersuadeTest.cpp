#include <gtest/gtest.h>

#include <cmath>

#include "game/Actions.h"
#include "game/Cast.h"
#include "support/Doubles.h"
#include "support/FieldWindow.h"

namespace {

using testing_support::FieldWindow;
using testing_support::MessageRecorder;
using testing_support::ScriptedRandom;

const std::string kKing = "ギルディス";

// Only the fields a Persuade turn on one page may touch.
FieldWindow persuadeWindow(const game::Minion& minion, const std::string& anger,
                           const std::string& persuasion, const std::string& power) {
    return FieldWindow{{"TextField1", kKing},
                       {"isyutohp", anger},
                       {"bosshp", persuasion},
                       {std::string(minion.nameField), "マール"},
                       {std::string(minion.powerField), power}};
}

enum class Outcome { Anger, Success, Failure };

struct TurnCase {
    const char* what;
    std::string anger, persuasion, power;
    double fraction;
    Outcome outcome;
    std::string angerAfter, persuasionAfter;
};

void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << c.what;
}

const double kAlmostOne = std::nextafter(1.0, 0.0);

const TurnCase kTurns[] = {
    {"first press from the start, mild anger", "30", "0", "80", 0.69, Outcome::Failure, "99", "80"},
    {"anger reaches exactly 100", "30", "0", "80", 0.70, Outcome::Anger, "100", "80"},
    {"persuasion reaches exactly 100", "30", "20", "80", 0.0, Outcome::Success, "30", "100"},
    {"persuasion stops at 99", "30", "19", "80", 0.0, Outcome::Failure, "30", "99"},
    {"both reach 100: anger comes first", "90", "50", "80", 0.5, Outcome::Anger, "140", "130"},
    {"persuasion typed in above 100", "0", "150", "0", 0.3, Outcome::Success, "30", "150"},
    {"power 0 rewrites the level as plain decimal", "0", "007", "0", 0.0, Outcome::Failure, "0",
     "7"},
    {"negative power lowers the level", "0", "50", "-80", 0.0, Outcome::Failure, "0", "-30"},
    {"the largest random amount is 99", "0", "0", "0", kAlmostOne, Outcome::Failure, "99", "0"},
    {"a level at the 32-bit limit stays there", "0", "2147483647", "10", 0.0, Outcome::Success, "0",
     "2147483647"},
    {"anger beyond any number saturates", "1e400", "0", "0", 0.5, Outcome::Anger, "2147483647",
     "0"},
    {"the lowest anger stays negative", "-2147483648", "0", "0", 0.99, Outcome::Failure,
     "-2147483549", "0"},
    {"emptied level fields read as 0", "", "", "10", 0.0, Outcome::Failure, "0", "10"},
    {"letters read as 0, power text is kept", "abc", "HP", "ten", 0.05, Outcome::Failure, "5", "0"},
    {"full-width digits count", "３０", "９０", "１０", 0.0, Outcome::Success, "30", "100"},
};

class PersuadeTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(PersuadeTurn, endsOrGoesOnByTheLevelsItWrites) {
    const TurnCase& c = GetParam();
    const game::Minion& minion = game::kMinions[3];
    FieldWindow window = persuadeWindow(minion, c.anger, c.persuasion, c.power);
    MessageRecorder recorder;
    ScriptedRandom random({c.fraction});
    const int quitsBefore = platform::QuitRequestCount();

    game::PersuadeTurn(window, minion);

    EXPECT_EQ(window.text("isyutohp"), c.angerAfter);
    EXPECT_EQ(window.text("bosshp"), c.persuasionAfter);
    EXPECT_EQ(window.text("garahadhp3"), c.power);
    EXPECT_EQ(random.draws, 1);
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(recorder.messages[0].text, "マール「別の世界でご活躍下さい<(_ _)>。」");
    const std::string expected[] = {
        kKing + "「やってられるかー！」" + kKing + "は切れて世界をぶち壊した！",
        "マールは説得に成功し、トリオは別世界に行く条件で勇者を解放した！",
        kKing + "「マールの説得失敗か！」",
    };
    EXPECT_EQ(recorder.messages[1].text, expected[static_cast<int>(c.outcome)]);
    const int quits = c.outcome == Outcome::Failure ? 0 : 1;
    EXPECT_EQ(platform::QuitRequestCount(), quitsBefore + quits);
    // A quit comes only once the last box is dismissed.
    EXPECT_EQ(recorder.messages[1].quitRequestsBefore, quitsBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, PersuadeTurn, ::testing::ValuesIn(kTurns));

TEST(PersuadeTurnOrder, theShoutComesBeforeAnyLevelChanges) {
    const game::Minion& minion = game::kMinions[0];
    FieldWindow window = persuadeWindow(minion, "30", "0", "10");
    MessageRecorder recorder;
    ScriptedRandom random({0.5});
    std::vector<std::pair<std::string, std::string>> levelsSeen;
    recorder.onPresent = [&] {
        levelsSeen.emplace_back(window.text("isyutohp"), window.text("bosshp"));
    };
    game::PersuadeTurn(window, minion);
    ASSERT_EQ(levelsSeen.size(), 2u);
    EXPECT_EQ(levelsSeen[0], std::make_pair(std::string("30"), std::string("0")));
    EXPECT_EQ(levelsSeen[1], std::make_pair(std::string("80"), std::string("10")));
}

TEST(PersuadeTurnCast, eachPageUsesItsOwnMinionAndShoutOnly) {
    // The shouts of the minions that persuade, page by page.
    const std::string shouts[] = {
        "「うにょーん？」",
        "「無駄な抵抗は止めて勇者を解放しいや！」",
        "「勇者を解放しろー！」",
        "「別の世界でご活躍下さい<(_ _)>。」",
    };
    std::size_t persuaders = 0;
    for (const game::Minion& minion : game::kMinions) {
        if (!minion.persuadeButton) {
            continue;
        }
        ASSERT_LT(persuaders, std::size(shouts));
        const std::string& shout = shouts[persuaders++];
        const std::string number = std::to_string(persuaders);
        // Another page's fields are simply not there: reading one would throw.
        FieldWindow window{{"TextField1", "王"},
                           {"isyutohp", "0"},
                           {"bosshp", "0"},
                           {std::string(minion.nameField), "手下" + number},
                           {std::string(minion.powerField), number}};
        MessageRecorder recorder;
        ScriptedRandom random({0.0});
        game::PersuadeTurn(window, minion);
        const std::string name = "手下" + number;
        EXPECT_EQ(recorder.texts(),
                  (std::vector<std::string>{name + shout, "王「" + name + "の説得失敗か！」"}));
        EXPECT_EQ(window.text("bosshp"), number);
    }
    EXPECT_EQ(persuaders, std::size(shouts));
}

TEST(PersuadeTurnCast, emptyNamesLeaveTheLiteralsSideBySide) {
    const game::Minion& minion = game::kMinions[0];
    FieldWindow window{{"TextField1", ""},
                       {"isyutohp", "0"},
                       {"bosshp", "0"},
                       {"TextField2", ""},
                       {"garahadhp", "10"}};
    MessageRecorder recorder;
    ScriptedRandom random({0.0});
    game::PersuadeTurn(window, minion);
    EXPECT_EQ(recorder.texts(),
              (std::vector<std::string>{"「うにょーん？」", "「の説得失敗か！」"}));
}

TEST(PersuadeTurnFaults, aMissingControlStopsTheTurnAtTheStepThatNeedsIt) {
    struct Case {
        const char* missing;
        std::size_t messagesShown;
        const char* persuasionAfter;
        const char* angerAfter;
    };
    const Case cases[] = {
        {"TextField2", 0, "0", "30"},  // the shout needs the name
        {"isyutohp", 1, "0", nullptr}, {"bosshp", 1, nullptr, "30"}, {"garahadhp", 1, "0", "30"},
        {"TextField1", 1, "10", "30"},  // levels are written before the failure message
    };
    const std::pair<const char*, const char*> fields[] = {{"TextField1", "ギルディス"},
                                                          {"isyutohp", "30"},
                                                          {"bosshp", "0"},
                                                          {"TextField2", "カモミール"},
                                                          {"garahadhp", "10"}};
    for (const Case& c : cases) {
        FieldWindow partial{};
        for (const auto& [name, text] : fields) {
            if (std::string_view(name) != c.missing) {
                partial.NewControl(platform::ControlKind::TextField, name);
                partial.setText(name, text);
            }
        }
        MessageRecorder recorder;
        ScriptedRandom random({0.0});
        const int quitsBefore = platform::QuitRequestCount();
        EXPECT_THROW(game::PersuadeTurn(partial, game::kMinions[0]), platform::NilObjectException)
            << c.missing;
        EXPECT_EQ(recorder.messages.size(), c.messagesShown) << c.missing;
        if (c.persuasionAfter) {
            EXPECT_EQ(partial.text("bosshp"), c.persuasionAfter) << c.missing;
        }
        if (c.angerAfter) {
            EXPECT_EQ(partial.text("isyutohp"), c.angerAfter) << c.missing;
        }
        EXPECT_EQ(platform::QuitRequestCount(), quitsBefore);
    }
}

TEST(PersuadeTurnStory, twoPressesOnPage4FromTheStartWin) {
    const game::Minion& minion = game::kMinions[3];
    FieldWindow window = persuadeWindow(minion, "30", "0", "80");
    MessageRecorder recorder;
    ScriptedRandom random({0.2, 0.3});
    const int quitsBefore = platform::QuitRequestCount();

    game::PersuadeTurn(window, minion);
    EXPECT_EQ(window.text("bosshp"), "80");
    EXPECT_EQ(window.text("isyutohp"), "50");
    EXPECT_EQ(platform::QuitRequestCount(), quitsBefore);

    game::PersuadeTurn(window, minion);
    EXPECT_EQ(window.text("bosshp"), "160");
    EXPECT_EQ(window.text("isyutohp"), "80");
    EXPECT_EQ(platform::QuitRequestCount(), quitsBefore + 1);
    EXPECT_EQ(recorder.texts().back(),
              "マールは説得に成功し、トリオは別世界に行く条件で勇者を解放した！");
    EXPECT_EQ(recorder.messages.size(), 4u);
}

}  // namespace
