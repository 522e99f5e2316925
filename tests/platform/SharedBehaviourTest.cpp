// What every toolkit does the same way: when the game may act, turning pages, the Edit menu's
// rules and announcements. Run on each toolkit.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "platform/Announcements.h"
#include "platform/EditCommands.h"
#include "platform/Events.h"
#include "platform/Exceptions.h"
#include "platform/Fields.h"
#include "platform/Menu.h"
#include "platform/Messages.h"
#include "platform/Pages.h"
#include "platform/RunTime.h"
#include "platform/Toolkit.h"
#include "platform/Window.h"
#include "support/Doubles.h"
#include "support/ToolkitSupport.h"

namespace {

using platform::ControlKind;
using platform::EditCommand;
using platform::EditTarget;

// Three pages, two fields to say things about, a button, and the File and Edit menus.
class PagedWindow : public platform::Window {
public:
    PagedWindow() : Window("test.paged") {}
    void Layout() override {
        auto file = std::make_shared<platform::MenuItem>();
        file->setName("FileMenu");
        auto quit = std::make_shared<platform::QuitMenuItem>();
        quit->setName("FileQuit");
        file->append(quit);
        m_menuBar.append(file);
        auto editMenu = std::make_shared<platform::MenuItem>();
        editMenu->setName("EditMenu");
        for (const char* name : {"EditCut", "EditCopy", "EditClear", "EditSelectAll"}) {
            auto item = std::make_shared<platform::MenuItem>();
            item->setName(name);
            item->setCaption(name);
            item->setAutoEnable(true);
            editMenu->append(item);
        }
        m_menuBar.append(editMenu);
        AttachMenuBar(m_menuBar);
    }
    void CreateControls() override {
        ApplyPropertySet({.title = "pages", .width = 300, .height = 200});
        for (const auto& [kind, name, text] :
             {std::tuple{ControlKind::TabPanel, "Pages", "一\r二\r三"},
              std::tuple{ControlKind::TextField, "Level", "0"},
              std::tuple{ControlKind::TextField, "Anger", "0"},
              std::tuple{ControlKind::PushButton, "Go", "説得"}}) {
            ApplyPropertySet(
                NewControl(kind, name),
                {.name = name, .kind = kind, .width = 100, .height = 20, .text = text});
        }
        platform::ConnectEvent(control<platform::PushButton>("Go"),
                               [this](platform::PushButton&) { ++presses; });
        platform::ConnectEvent(control<platform::TextField>("Anger"),
                               [this](platform::TextField&, const std::string&) {
                                   ++keys;
                                   return false;
                               });
    }

    int presses = 0;
    int keys = 0;
    int quitsBefore = 0;

private:
    platform::MenuBar m_menuBar;
};

class SharedBehaviour : public ::testing::Test {
protected:
    // ConstructWindow takes ownership and returns a reference, so the pointer kept here owns
    // nothing and must not be used once the window is released.
    void SetUp() override { window = &platform::ConstructWindow(std::make_unique<PagedWindow>()); }
    void TearDown() override { platform::ReleaseWindowLists(); }

    // Dereferenced unchecked: the name has to be one that PagedWindow creates.
    platform::Control& control(std::string_view name) { return *window->FindControl(name); }
    int selected() { return platform::SelectedPage(control("Pages")); }

    platform::Window* window = nullptr;
};

// The steps build on one another, so the order of the rows matters. From page 2, a step of -4
// gives -2, which is page 1 of three; from there 7 gives 8, which is page 2. INT_MAX leaves
// remainder 1 and turns page 2 to 0, but 2 + INT_MAX does not fit an int, so the sum cannot be
// formed directly. INT_MIN then leads from 0 to 1.
TEST_F(SharedBehaviour, pagesTurnRoundPastEitherEndAndLargeStepsStayInRange) {
    struct Turn {
        int step;
        int expected;
    };
    const Turn turns[] = {{1, 1}, {1, 2},       {1, 0},       {-1, 2}, {-4, 1},
                          {7, 2}, {INT_MAX, 0}, {INT_MIN, 1}, {0, 1}};
    for (const Turn& turn : turns) {
        platform::TurnPage(control("Pages"), turn.step);
        EXPECT_EQ(selected(), turn.expected) << "step " << turn.step;
    }
    // The argument is a page and not a step: from page 1 a step of -1 would give 0, whereas page
    // -1 wraps to the last one, 2.
    platform::SelectPage(control("Pages"), -1);
    EXPECT_EQ(selected(), 2);
}

TEST_F(SharedBehaviour, aTurnAwayFromTheTabsIsSaidAndAChosenTabIsNot) {
    platform::TurnPage(control("Pages"), 1);
    // Saying the announcement also empties what is held, so the check after SelectPage speaks for
    // that call alone.
    ASSERT_TRUE(platform::SayHeldAnnouncements());
    EXPECT_EQ(testing_support::lastSaid(*window), "二");

    platform::SelectPage(control("Pages"), 2);
    EXPECT_FALSE(platform::AnnouncementsHeld());
}

// Both calls are given a text field. They must do nothing to it, and must not reach for the
// window's panel instead.
TEST_F(SharedBehaviour, aControlWithoutPagesIsLeftAlone) {
    platform::TurnPage(control("Level"), 1);
    platform::SelectPage(control("Level"), 1);
    EXPECT_EQ(selected(), 0);
    EXPECT_FALSE(platform::AnnouncementsHeld());
}

TEST_F(SharedBehaviour, onceTheGameHasAskedToEndNothingMoreActs) {
    EXPECT_TRUE(platform::MayRunHandler());
    platform::RequestQuit(0);
    EXPECT_FALSE(platform::MayRunHandler());
    bool ran = false;
    EXPECT_FALSE(platform::EnterGame([&] {
        ran = true;
        platform::TurnPage(control("Pages"), 1);
    }));
    EXPECT_FALSE(ran);
    EXPECT_EQ(selected(), 0);
}

// The way in says what the input changed once it is over, and a turn that failed is reported
// there and does not stop the next one.
TEST_F(SharedBehaviour, theWayInSaysWhatAnInputChangedAndOutlivesItsFailure) {
    EXPECT_TRUE(platform::EnterGame([&] {
        platform::TurnPage(control("Pages"), 1);
        EXPECT_TRUE(platform::AnnouncementsHeld()) << "said before the input is over";
    }));
    EXPECT_FALSE(platform::AnnouncementsHeld());
    EXPECT_EQ(testing_support::lastSaid(*window), "二");

    testing_support::MessageRecorder boxes;
    EXPECT_TRUE(platform::EnterGame([] { throw platform::RuntimeException("lost"); }));
    EXPECT_EQ(boxes.texts().size(), 1u);
    EXPECT_TRUE(platform::EnterGame([&] { platform::SelectPage(control("Pages"), 2); }));
    EXPECT_EQ(selected(), 2);
}

// The second text for Level replaces the first and also moves behind Anger, so the order is that
// of the latest announcements: Level 10, Anger 5, Level 20 is said as Anger 5, Level 20. The
// repeated call returns false because nothing is held any more.
TEST_F(SharedBehaviour, announcementsKeepTheLatestOfEachControlInOrderAsOneSentence) {
    platform::Announce(control("Level"), "説得具合 10");
    platform::Announce(control("Anger"), "怒り 5");
    platform::Announce(control("Level"), "説得具合 20");
    ASSERT_TRUE(platform::SayHeldAnnouncements());
    EXPECT_EQ(testing_support::lastSaid(*window), "怒り 5、説得具合 20");
    EXPECT_FALSE(platform::SayHeldAnnouncements()) << "said twice";
}

// A window that was never shown, or is gone, has nothing to say.
TEST_F(SharedBehaviour, nothingIsHeldForAWindowNotShownOrGone) {
    // Built on the stack and given its controls by hand, so it does not pass through
    // ConstructWindow as the fixture's window does.
    PagedWindow hidden;
    hidden.CreateControls();
    platform::Announce(*hidden.FindControl("Level"), "説得具合 10");
    EXPECT_FALSE(platform::AnnouncementsHeld());

    platform::Announce(control("Level"), "説得具合 10");
    // TearDown releases the lists again after this, so a second release has to be harmless.
    platform::ReleaseWindowLists();
    EXPECT_FALSE(platform::AnnouncementsHeld());
}

// Every input a player can make, and what it would change. Behind an open box none may act:
// its turn would interleave with the one that opened the box. Once the box is gone, each does.
struct Input {
    const char* what;
    void (*make)(platform::Window&);
    bool (*changed)(platform::Window&);
};

PagedWindow& paged(platform::Window& window) {
    return static_cast<PagedWindow&>(window);
}

int page(platform::Window& window) {
    return platform::SelectedPage(*window.FindControl("Pages"));
}

const Input kInputs[] = {
    {"a press", [](platform::Window& w) { testing_support::press(w, "Go"); },
     [](platform::Window& w) { return paged(w).presses > 0; }},
    {"a key", [](platform::Window& w) { testing_support::keyDown(w, "Anger", "5"); },
     [](platform::Window& w) { return paged(w).keys > 0; }},
    {"an edit", [](platform::Window& w) { testing_support::edit(w, "Level", "99"); },
     [](platform::Window& w) {
         return platform::GetFieldText(w.control<platform::TextField>("Level")) == "99";
     }},
    {"a tab chosen", [](platform::Window& w) { testing_support::chooseTab(w, "Pages", 2); },
     [](platform::Window& w) { return page(w) == 2; }},
    {"a page turned", [](platform::Window& w) { testing_support::turnPage(w, "Pages", 1); },
     [](platform::Window& w) { return page(w) == 1; }},
    {"the quit item", [](platform::Window& w) { testing_support::chooseMenuItem(w, "FileQuit"); },
     [](platform::Window& w) { return platform::QuitRequestCount() > paged(w).quitsBefore; }},
};

TEST_F(SharedBehaviour, noInputActsBehindAnOpenBoxAndEachActsOnceItIsGone) {
    for (const Input& input : kInputs) {
        platform::SelectPage(control("Pages"), 0);
        paged(*window).quitsBefore = platform::QuitRequestCount();
        const std::string saidBefore = testing_support::lastSaid(*window);
        testing_support::behindABox([&] {
            input.make(*window);
            EXPECT_TRUE(platform::IsMessageBoxOpen()) << input.what;
        });
        testing_support::settle();
        EXPECT_FALSE(input.changed(*window)) << input.what << ", behind the box";
        EXPECT_EQ(testing_support::lastSaid(*window), saidBefore) << input.what << ", said";

        input.make(*window);
        testing_support::settle();
        EXPECT_TRUE(input.changed(*window)) << input.what;
        testing_support::letTheLoopEnd();
    }
}

// The Edit menu's items follow the field the player is in, as the rules of CanAct say; the quit
// item is always there.
TEST_F(SharedBehaviour, theEditMenuFollowsTheFieldThePlayerIsIn) {
    struct Case {
        std::optional<std::string_view> field;
        bool enabled;
    };
    const Case cases[] = {{"Level", true}, {std::nullopt, false}, {"Level", true}};
    for (const Case& c : cases) {
        testing_support::focusField(*window, c.field);
        for (const char* item : {"EditCut", "EditCopy", "EditClear", "EditSelectAll"}) {
            EXPECT_EQ(testing_support::itemEnabled(*window, "EditMenu", item), c.enabled)
                << item << (c.field ? " in a field" : " in no field");
        }
        EXPECT_TRUE(testing_support::itemEnabled(*window, "FileMenu", "FileQuit"));
    }
}

// A name that stands for no edit command, the empty one included, gives an empty result and not
// some default command.
TEST(EditCommands, itemNamesHaveTheirStandardMeaning) {
    EXPECT_EQ(platform::EditCommandNamed("EditPaste"), EditCommand::Paste);
    EXPECT_EQ(platform::EditCommandNamed("EditSelectAll"), EditCommand::SelectAll);
    EXPECT_FALSE(platform::EditCommandNamed("FileQuit"));
    EXPECT_FALSE(platform::EditCommandNamed(""));
}

TEST(EditCommands, onlyAnEditItemSetToEnableItselfFollowsTheRules) {
    platform::MenuItem paste;
    paste.setName("EditPaste");
    EXPECT_FALSE(platform::SelfEnablingCommand(paste));
    paste.setAutoEnable(true);
    EXPECT_EQ(platform::SelfEnablingCommand(paste), EditCommand::Paste);
    platform::MenuItem quit;
    quit.setName("FileQuit");
    quit.setAutoEnable(true);
    EXPECT_FALSE(platform::SelfEnablingCommand(quit));
}

TEST(Shortcuts, theCommandModifierIsNamedAsThePlayerReadsIt) {
    EXPECT_EQ(platform::ShortcutText("Cmd+Q", "Ctrl"), "Ctrl+Q");
    EXPECT_EQ(platform::ShortcutText("Cmd+Shift+Z", "Control"), "Control+Shift+Z");
    EXPECT_EQ(platform::ShortcutText("F1", "Ctrl"), "F1");
    EXPECT_EQ(platform::ShortcutText("", "Ctrl"), "");
}

// Each target sets just the facts its row needs and leaves the rest at their defaults. The
// selected field shows two of these: it may be cut without writable being set, and undo and paste
// are offered while their state is unknown.
TEST(EditCommands, eachActsOnlyWhenItCan) {
    const EditTarget none{};
    const EditTarget empty{.exists = true, .undoAvailable = false, .clipboardHasText = false};
    const EditTarget selected{.exists = true, .hasSelection = true, .hasText = true};
    // Undo and paste are refused although an undo step and clipboard text are both there: being
    // read-only outweighs them, and copying and selecting remain.
    const EditTarget readOnly{.exists = true,
                              .writable = false,
                              .hasSelection = true,
                              .hasText = true,
                              .undoAvailable = true,
                              .clipboardHasText = true};
    // The selection may be cleared but not cut or copied, as that would put hidden text on the
    // clipboard. hasText is left unset, and Select All is expected to be off.
    const EditTarget password{.exists = true, .revealing = false, .hasSelection = true};
    struct Case {
        const char* what;
        EditTarget target;
        bool undo, cut, copy, paste, clear, selectAll;
    };
    const Case cases[] = {
        {"no field", none, false, false, false, false, false, false},
        {"an empty field, nothing to undo or paste", empty, false, false, false, false, false,
         false},
        // What the browser cannot say stays enabled: undo and the clipboard are unknown here.
        {"a selection, undo and clipboard unknown", selected, true, true, true, true, true, true},
        {"a read-only field", readOnly, false, false, true, false, false, true},
        {"a password field", password, true, false, false, true, true, false},
    };
    for (const Case& c : cases) {
        // This order has to match the list of commands below, since the two are paired by
        // position.
        const bool expected[] = {c.undo, c.cut, c.copy, c.paste, c.clear, c.selectAll};
        int i = 0;
        for (const EditCommand command :
             {EditCommand::Undo, EditCommand::Cut, EditCommand::Copy, EditCommand::Paste,
              EditCommand::Clear, EditCommand::SelectAll}) {
            // The index moves on inside the check, so the message subtracts one to name the
            // command that was tested.
            EXPECT_EQ(platform::CanAct(command, c.target), expected[i++])
                << c.what << ", command " << i - 1;
        }
    }
}

}  // namespace
