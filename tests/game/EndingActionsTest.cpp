#include <gtest/gtest.h>

#include <algorithm>

#include "game/Actions.h"
#include "game/Cast.h"
#include "support/Doubles.h"
#include "support/FieldWindow.h"

namespace {

using testing_support::FieldWindow;
using testing_support::MessageRecorder;

struct NamesCase {
    std::string minion;
    std::string third;
    std::string message;
};

TEST(CandyAction, namesThePagesOwnMinionAndTheThirdCaptorExactly) {
    const NamesCase cases[] = {
        {"カモミール", "ソニ子",
         "カモミールは飴を使った！ソニ子が寝返って勇者を解放してしまった！"},
        {"", "ソニ子", "は飴を使った！ソニ子が寝返って勇者を解放してしまった！"},
        {"カモミール", "", "カモミールは飴を使った！が寝返って勇者を解放してしまった！"},
        {" 改名\r", "<i>ソニ</i>",
         " 改名\rは飴を使った！<i>ソニ</i>が寝返って勇者を解放してしまった！"},
    };
    for (const game::Minion& minion : game::kMinions) {
        if (!minion.candyButton) {
            continue;
        }
        for (const NamesCase& c : cases) {
            // Levels and powers are not there at all: the action must not need them.
            FieldWindow window{{std::string(minion.nameField), c.minion}, {"TextField8", c.third}};
            MessageRecorder recorder;
            const int quitsBefore = platform::QuitRequestCount();

            game::CandyAction(window, minion);

            ASSERT_EQ(recorder.messages.size(), 1u);
            EXPECT_EQ(recorder.messages[0].text, c.message) << minion.nameField;
            EXPECT_EQ(recorder.messages[0].quitRequestsBefore, quitsBefore);
            EXPECT_EQ(platform::QuitRequestCount(), quitsBefore + 1);
        }
    }
}

TEST(CandyAction, aMissingFieldShowsNothingAndRequestsNoQuit) {
    const game::Minion& minion = game::kMinions[1];
    for (const char* present : {"TextField5", "TextField8"}) {
        FieldWindow window{{present, "x"}};
        MessageRecorder recorder;
        const int quitsBefore = platform::QuitRequestCount();
        EXPECT_THROW(game::CandyAction(window, minion), platform::NilObjectException);
        EXPECT_TRUE(recorder.messages.empty());
        EXPECT_EQ(platform::QuitRequestCount(), quitsBefore);
    }
}

const std::string kSecondMessage =
    "ついでに言うならそのチートさに感動した勇者に口説かれたが一発喰らわせてどこぞに放置したのだった"
    "！";

const game::Minion& despairingMinion() {
    const auto& cast = game::kMinions;
    return *std::find_if(cast.begin(), cast.end(),
                         [](const game::Minion& m) { return m.despairButton.has_value(); });
}

TEST(DespairBreak, showsTwoBoxesThenQuits) {
    struct Case {
        std::string minion, captors, third, first;
    };
    const Case cases[] = {
        {"ナッシュ", "メガネ君&ロールちゃん\r", "ソニ子",
         "ナッシュの『絶望破』！メガネ君&ロールちゃん\rとソニ子が絶望に打ち拉がれている最中に勇者を"
         "解放した！"},
        {"", "", "", "の『絶望破』！とが絶望に打ち拉がれている最中に勇者を解放した！"},
        {"ナッシュ\r\r", "A&B", "<b>C</b>",
         "ナッシュ\r\rの『絶望破』！A&Bと<b>C</b>が絶望に打ち拉がれている最中に勇者を解放した！"},
    };
    for (const Case& c : cases) {
        FieldWindow window{
            {"TextField9", c.minion}, {"TextField3", c.captors}, {"TextField8", c.third}};
        MessageRecorder recorder;
        const int quitsBefore = platform::QuitRequestCount();

        game::DespairBreak(window, despairingMinion());

        EXPECT_EQ(recorder.texts(), (std::vector<std::string>{c.first, kSecondMessage}));
        EXPECT_EQ(recorder.messages[1].quitRequestsBefore, quitsBefore);
        EXPECT_EQ(platform::QuitRequestCount(), quitsBefore + 1);
    }
}

TEST(DespairBreak, aMissingFieldShowsNothingAndRequestsNoQuit) {
    for (const char* missing : {"TextField9", "TextField3", "TextField8"}) {
        FieldWindow window{};
        for (const char* name : {"TextField9", "TextField3", "TextField8"}) {
            if (std::string_view(name) != missing) {
                window.NewControl(platform::ControlKind::TextField, name);
            }
        }
        MessageRecorder recorder;
        const int quitsBefore = platform::QuitRequestCount();
        EXPECT_THROW(game::DespairBreak(window, despairingMinion()), platform::NilObjectException)
            << missing;
        EXPECT_TRUE(recorder.messages.empty());
        EXPECT_EQ(platform::QuitRequestCount(), quitsBefore);
    }
}

}  // namespace
