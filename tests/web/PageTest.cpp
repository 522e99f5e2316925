#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Fields.h"
#include "platform/RunTime.h"
#include "platform/Toolkit.h"
#include "platform/Window.h"
#include "platform/web/Controls.h"
#include "platform/web/Events.h"
#include "platform/web/Page.h"
#include "support/Doubles.h"
#include "ui/Layout.h"
#include "ui/mein.h"

namespace {

namespace web = platform::web;

// The real window, built as the page builds it, with no browser behind it.
class PageTest : public ::testing::Test {
protected:
    void SetUp() override {
        int argc = 1;
        char program[] = "page";
        // argv ends with a null pointer, as it does for main().
        char* argv[] = {program, nullptr};
        ASSERT_TRUE(platform::StartRunTime(argc, argv));
        window = &ui::mein();
    }
    void TearDown() override {
        platform::ReleaseWindowLists();
        platform::StopRunTime();
    }

    // The name must be that of a control on the window. The cast is to a reference, so a control
    // without a page element throws std::bad_cast instead of yielding null.
    web::Element& element(std::string_view name) {
        return dynamic_cast<platform::ElementControl&>(*window->FindControl(name)).element();
    }
    std::string text(std::string_view field) {
        return platform::GetFieldText(window->control<platform::TextField>(field));
    }
    // The announcer keeps its last text until something else is announced, so an unchanged value
    // shows that a step was silent.
    static std::string announced() { return web::Element::byId("announcer").text(); }

    ui::MeinWindow* window = nullptr;
};

TEST_F(PageTest, everyFieldCarriesItsSpokenNameAndHelp) {
    for (const layout::Control& row : layout::kControls) {
        // Rows without a spoken name or help text are passed over; the test does not require the
        // attribute to be absent from them.
        if (!row.spokenName.empty()) {
            EXPECT_EQ(element(row.name).attribute("aria-label"), row.spokenName) << row.name;
        }
        if (!row.help.empty()) {
            EXPECT_EQ(element(row.name).attribute("title"), row.help) << row.name;
        }
    }
}

TEST_F(PageTest, everyControlStandsAtItsWindowCoordinates) {
    for (const layout::Control& row : layout::kControls) {
        const web::Element& placed = element(row.name);
        EXPECT_EQ(placed.style("--left"), std::to_string(row.left)) << row.name;
        EXPECT_EQ(placed.style("--top"), std::to_string(row.top)) << row.name;
        EXPECT_EQ(placed.style("--width"), std::to_string(row.width)) << row.name;
        EXPECT_EQ(placed.style("--height"), std::to_string(row.height)) << row.name;
    }
}

// The order of the page's elements is the order of the Tab key: the window's controls by their
// TabIndex, and the pages' controls right after the tab panel, page by page.
TEST_F(PageTest, theKeyboardVisitsTheControlsInTheirOrder) {
    const std::vector<std::string> focusable = {
        "TextField1", "isyutohp",    "TextField3",   "bosshp",      "TabPanel1-tab1",
        "TextField2", "PushButton3", "garahadhp",    "TextArea1",   "PushButton4",
        "TextField5", "TextArea2",   "garahadhp1",   "PushButton5", "PushButton8",
        "TextField6", "TextArea3",   "garahadhp2",   "PushButton6", "PushButton9",
        "TextField7", "TextArea4",   "garahadhp3",   "PushButton7", "PushButton10",
        "TextField9", "garahadhp31", "PushButton11", "TextArea6",   "TextArea0",
        "TextArea5",  "TextField8"};
    const std::string page = web::GameElement().html();
    std::size_t previous = 0;
    for (const std::string& id : focusable) {
        // The closing quote belongs to the search: without it, "garahadhp" would also match the
        // ids garahadhp1 and garahadhp31.
        const std::size_t at = page.find("id=\"" + id + "\"");
        ASSERT_NE(at, std::string::npos) << id;
        // Positions must grow strictly, though other elements, such as labels, may lie between two
        // entries.
        EXPECT_GT(at, previous) << id << " comes too early";
        previous = at;
    }
}

TEST_F(PageTest, eachPageHoldsItsControlsAndOnlyTheFirstShowsAtStart) {
    const std::string page = web::GameElement().html();
    for (int number = 1; number <= 5; ++number) {
        const std::string id = "TabPanel1-page" + std::to_string(number);
        // Compares two conditions: page 1 must not have the hidden attribute, and pages 2 to 5
        // must.
        EXPECT_EQ(web::Element::byId(id).hasAttribute("hidden"), number != 1) << id;
    }
    for (const layout::Control& row : layout::kControls) {
        if (row.page == 0) {
            continue;
        }
        const std::size_t at = page.find("id=\"" + std::string(row.name) + "\"");
        const std::size_t start =
            page.find("id=\"TabPanel1-page" + std::to_string(row.page) + "\"");
        // A control lies on its page when its id comes after that page's id and before the next
        // one's. Page 5 has no successor, so find() gives npos, the largest size_t, and the upper
        // bound holds. A control missing from the page gives npos for `at` and fails.
        const std::size_t next =
            page.find("id=\"TabPanel1-page" + std::to_string(row.page + 1) + "\"");
        EXPECT_TRUE(start < at && at < next) << row.name << " is not on page " << row.page;
    }
}

TEST_F(PageTest, theQuitItemEndsThePageWithStatus0) {
    web::ChooseQuit();
    EXPECT_EQ(web::PageEndedWith(), 0);
}

// The page ends once the handler that reached an ending has returned.
TEST_F(PageTest, anEndingEndsThePageWithStatus0) {
    testing_support::MessageRecorder boxes;
    EXPECT_EQ(web::PageEndedWith(), -1);
    web::Press("PushButton3");
    EXPECT_EQ(boxes.texts().size(), 1u);
    EXPECT_EQ(web::PageEndedWith(), 0);
}

TEST_F(PageTest, aPressOnWhatIsNoButtonDoesNothing) {
    testing_support::MessageRecorder boxes;
    // Covers ids of controls that are not buttons as well as ids that belong to no control; none
    // of them may show a box or end the page.
    for (const char* id : {"TextField1", "Label1", "nothing", ""}) {
        web::Press(id);
    }
    EXPECT_TRUE(boxes.texts().empty());
    EXPECT_EQ(web::PageEndedWith(), -1);
}

TEST_F(PageTest, keysInTheKingsNameReachTheFieldAndLeaveItsTextAlone) {
    EXPECT_FALSE(web::KeyDown("TextField1", "a"));
    EXPECT_EQ(text("TextField1"), "ギルディス");
    // Only the king's name has a key handler.
    EXPECT_FALSE(web::KeyDown("TextField2", "a"));
}

TEST_F(PageTest, whatThePlayerTypesIsWhatTheGameReads) {
    web::Input("TextField3", "メガネ君&ロールちゃん と");
    // The page showed the carriage return as a space. The player added と after it, so the break is
    // restored and the new character follows it.
    EXPECT_EQ(text("TextField3"), "メガネ君&ロールちゃん\rと");
    // These are full-width digits, and the game must read them as 99. The turn with a draw of 0.01
    // then adds 1, which gives 100 and ends the game; from the starting level of 30 it would not
    // come near that.
    web::Input("isyutohp", "９９");
    testing_support::ScriptedRandom random({0.01});
    testing_support::MessageRecorder boxes;
    web::Press("PushButton4");
    EXPECT_EQ(text("isyutohp"), "100");
    EXPECT_EQ(web::PageEndedWith(), 0);
}

TEST_F(PageTest, pagesTurnRoundInBothDirectionsAndAreAnnounced) {
    auto& panel = window->control<platform::TabPanel>("TabPanel1");
    // One step back from the first page, index 0, wraps round to the last, index 4, and one step
    // forward from there returns to 0.
    web::TurnPage("TabPanel1", -1);
    EXPECT_EQ(panel.selected(), 4);
    EXPECT_EQ(announced(), "手下5");
    EXPECT_FALSE(web::Element::byId("TabPanel1-page5").hasAttribute("hidden"));
    EXPECT_TRUE(web::Element::byId("TabPanel1-page1").hasAttribute("hidden"));
    web::TurnPage("TabPanel1", 1);
    EXPECT_EQ(panel.selected(), 0);
    EXPECT_EQ(web::Element::byId("TabPanel1-tab1").attribute("aria-selected"), "true");
    EXPECT_EQ(web::Element::byId("TabPanel1-tab1").attribute("tabindex"), "0");

    // A tab chosen, or stepped to with the arrows on the tabs, says nothing: the focus on the
    // tab does.
    web::SelectPage("TabPanel1", 2);
    web::TurnPage("TabPanel1", 1, platform::PageTurn::Quiet);
    EXPECT_EQ(panel.selected(), 3);
    // Still the text of the last announced turn: going to index 2 and then quietly to 3 left the
    // announcer alone.
    EXPECT_EQ(announced(), "手下1");
    // An unknown name and a control that is no tab panel are both ignored without an exception.
    web::SelectPage("nothing", 1);
    web::TurnPage("TextField1", 1);
}

// The Edit menu's items are enabled by the game, from what the page tells of the field; the
// quit item quits, and what is no item does nothing.
TEST_F(PageTest, theGameEnablesAndCarriesOutTheMenusItems) {
    // `none` means that no field is being edited; `selected` is a field with text and a selection.
    // Members that are not named keep their defaults.
    const platform::EditTarget none{};
    const platform::EditTarget selected{.exists = true, .hasSelection = true, .hasText = true};
    // Opening the menu is what brings the disabled attributes up to date, so it is called again
    // after the target changes.
    web::MenuOpening("EditMenu", none);
    for (const char* item : {"EditUndo", "EditCut", "EditPaste", "EditSelectAll"}) {
        EXPECT_TRUE(web::Element::byId(item).hasAttribute("disabled")) << item;
    }
    web::MenuOpening("EditMenu", selected);
    for (const char* item : {"EditUndo", "EditCut", "EditPaste", "EditSelectAll"}) {
        EXPECT_FALSE(web::Element::byId(item).hasAttribute("disabled")) << item;
    }
    EXPECT_FALSE(web::Element::byId("FileQuit").hasAttribute("disabled"));

    // The result is the name of the editing command for the page to carry out. It is empty when
    // there is nothing for the page to do: the item is disabled for this target, the id is a menu
    // or unknown, or the game handles the item itself.
    EXPECT_EQ(web::ChooseMenuItem("EditClear", selected), "delete");
    EXPECT_EQ(web::ChooseMenuItem("EditSelectAll", selected), "selectAll");
    EXPECT_EQ(web::ChooseMenuItem("EditCopy", none), "");
    EXPECT_EQ(web::ChooseMenuItem("EditMenu", selected), "");
    EXPECT_EQ(web::ChooseMenuItem("nothing", selected), "");
    EXPECT_EQ(web::PageEndedWith(), -1);
    // Quitting returns no command because it takes effect at once, with status 0. From then on
    // even an item that would be enabled returns nothing.
    EXPECT_EQ(web::ChooseMenuItem("FileQuit", none), "");
    EXPECT_EQ(web::PageEndedWith(), 0);
    EXPECT_EQ(web::ChooseMenuItem("EditSelectAll", selected), "") << "after the quit";
}

// The game looks up the page's own elements by id: each is in the page, and any other id is a
// fault that says so.
TEST(Page, theElementsTheGameLooksUpAreInThePage) {
    std::ifstream file(VELMORAN_SOURCE_DIR "/packaging/web/index.html.in");
    const std::string page((std::istreambuf_iterator<char>(file)), {});
    // A file that cannot be opened reads as an empty string, so this reports the real cause before
    // the loop blames each id.
    ASSERT_FALSE(page.empty());
    // The game element is looked for by its placeholder, because its markup is put into the
    // template later; the other ids must stand in the template itself.
    for (const std::string_view id : web::kPageElements) {
        // The window's place comes with its first state, written in where the page says.
        const std::string written =
            id == "game" ? "@VELMORAN_WINDOW_HTML@" : "id=\"" + std::string(id) + "\"";
        EXPECT_NE(page.find(written), std::string::npos) << id;
    }
    EXPECT_EQ(web::GameElement().attribute("id"), "game");
    EXPECT_THROW(web::Element::byId("no-such-element"), platform::NilObjectException);
}

// Names come from the player: the box shows them as typed, never as markup, and a carriage
// return breaks the line.
TEST_F(PageTest, aBoxShowsItsTextAsTextWithItsLineBreaks) {
    platform::ShowMessageBox("<img src=x onerror=alert(1)>\rと",
                             platform::MessageKind::Information);
    const std::string shown = web::Element::byId("box-text").html();
    // The angle brackets must come out as entities, and the carriage return as a line feed.
    EXPECT_NE(shown.find("&lt;img src=x onerror=alert(1)&gt;\nと"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("<img"), std::string::npos);
}

TEST_F(PageTest, theMenuBarHoldsTheFileAndEditMenusWithTheirShortcuts) {
    const std::string page = web::GameElement().html();
    const std::vector<std::string> inOrder = {
        "id=\"FileMenu\">ファイル", "id=\"FileQuit\"",  "Control+Q",
        "id=\"EditMenu\">編集",     "id=\"EditUndo\"",  "Control+Z",
        "id=\"UntitledMenu1\"",     "id=\"EditCut\"",   "id=\"EditCopy\"",
        "id=\"EditPaste\"",         "id=\"EditClear\"", "id=\"UntitledMenu0\"",
        "id=\"EditSelectAll\"",     "Control+A"};
    std::size_t previous = 0;
    for (const std::string& piece : inOrder) {
        // Each search starts at the previous match, so the pieces have to appear in this order.
        // "Control+Z", for instance, is looked for from EditUndo onwards, and an earlier one could
        // not stand in for it.
        const std::size_t at = page.find(piece, previous);
        ASSERT_NE(at, std::string::npos) << piece;
        previous = at;
    }
}

}  // namespace
