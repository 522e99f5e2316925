// The game played through its real window, the same on every toolkit: each press as the
// toolkit's own event brings it, the boxes recorded.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/Fields.h"
#include "platform/RunTime.h"
#include "platform/Toolkit.h"
#include "support/Doubles.h"
#include "support/ToolkitSupport.h"
#include "ui/mein.h"

namespace {

using testing_support::MessageRecorder;
using testing_support::ScriptedRandom;

class Story : public ::testing::Test {
protected:
    void SetUp() override { window = &ui::mein(); }
    void TearDown() override { platform::ReleaseWindowLists(); }

    std::string text(std::string_view field) {
        return platform::GetFieldText(window->control<platform::TextField>(field));
    }
    void press(std::string_view button) {
        testing_support::press(*window, button);
        testing_support::settle();
    }

    ui::MeinWindow* window = nullptr;
};

TEST_F(Story, eachButtonRunsTheActionOfItsOwnNumberOnce) {
    const std::string third = "ソニ子が寝返って勇者を解放してしまった！";
    const std::tuple<const char*, int, std::string, std::size_t> presses[] = {
        {"PushButton3", 1, "カモミールは飴を使った！" + third, 1},
        {"PushButton4", 1, "カモミール「うにょーん？」", 2},
        {"PushButton5", 2, "シカクは飴を使った！" + third, 1},
        {"PushButton8", 2, "シカク「無駄な抵抗は止めて勇者を解放しいや！」", 2},
        {"PushButton6", 3, "ニックスは飴を使った！" + third, 1},
        {"PushButton9", 3, "ニックス「勇者を解放しろー！」", 2},
        {"PushButton7", 4, "マールは飴を使った！" + third, 1},
        {"PushButton10", 4, "マール「別の世界でご活躍下さい<(_ _)>。」", 2},
        {"PushButton11", 5,
         "ナッシュの『絶望破』！メガネ君&ロールちゃん\rとソニ子が絶望に打ち拉がれている最中に勇者"
         "を解放した！",
         2},
    };
    for (const auto& [button, page, firstMessage, boxes] : presses) {
        platform::ReleaseWindowLists();
        window = &ui::mein();
        testing_support::chooseTab(*window, "TabPanel1", page - 1);
        MessageRecorder recorder;
        ScriptedRandom random({0.0});
        press(button);
        ASSERT_EQ(recorder.messages.size(), boxes) << button;
        EXPECT_EQ(recorder.messages[0].text, firstMessage) << button;
        // Each press is a new game: the ending the last one asked for is over.
        testing_support::letTheLoopEnd();
    }
}

TEST_F(Story, aPersuadeTurnShowsItsBoxesInOrderAndThenSaysTheNewLevels) {
    ScriptedRandom random({0.05});
    MessageRecorder boxes;
    const int quitsBefore = platform::QuitRequestCount();
    std::vector<std::string> levelsSeen;
    boxes.onPresent = [&] { levelsSeen.push_back(text("bosshp") + "/" + text("isyutohp")); };

    press("PushButton4");

    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{"カモミール「うにょーん？」",
                                                       "ギルディス「カモミールの説得失敗か！」"}));
    EXPECT_EQ(levelsSeen, (std::vector<std::string>{"0/30", "10/35"}));
    EXPECT_EQ(testing_support::shown(*window, "bosshp"), "10");
    EXPECT_EQ(testing_support::lastSaid(*window), "監禁トリオの説得具合 10、魔王の怒りの塩梅 35");
    EXPECT_EQ(platform::QuitRequestCount(), quitsBefore);
}

TEST_F(Story, anEndingEndsTheGameAndNothingRunsAfterIt) {
    MessageRecorder boxes;
    const int quitsBefore = platform::QuitRequestCount();
    press("PushButton3");
    ASSERT_EQ(boxes.texts(),
              (std::vector<std::string>{
                  "カモミールは飴を使った！ソニ子が寝返って勇者を解放してしまった！"}));
    EXPECT_EQ(platform::QuitRequestCount(), quitsBefore + 1);

    press("PushButton4");
    testing_support::turnPage(*window, "TabPanel1", 1);
    EXPECT_EQ(boxes.texts().size(), 1u);
    EXPECT_EQ(platform::SelectedPage(*window->FindControl("TabPanel1")), 0);
}

}  // namespace
