/*
 * Checks the life of a window and the layout and focus of its controls, on real Qt widgets. The
 * first tests follow construction through its hooks and then destruction from either side, the
 * widget or the window. The fixture builds a window by hand with a tab panel and controls on two
 * pages, shows it and waits until it is active, because keyboard focus depends on that. Its tests
 * then switch tabs, compare geometry and walk the focus with the Tab key.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <algorithm>

#include "platform/Window.h"
#include "platform/qt/WindowWidget.h"

namespace {

using platform::ControlKind;
using platform::ControlProperties;
using platform::Window;

// Records the order in which the hooks are called as letters, and can throw in the second hook to
// stand for a construction that fails halfway.
class HookedWindow : public Window {
public:
    explicit HookedWindow(bool failInControls) : Window("test.hooked"), m_fail(failInControls) {}
    void Layout() override { calls += "L"; }
    void CreateControls() override {
        calls += "C";
        if (m_fail) {
            throw platform::NilObjectException("torio.jpg");
        }
    }
    std::string calls;

private:
    bool m_fail;
};

// "LC" proves both the order and that each hook ran once. The window can be found by its name
// until its widget is closed and the deletion has been carried out.
TEST(WindowConstruction, runsLayoutThenControlsAndIsFoundWhileOpen) {
    Window& built = platform::ConstructWindow(std::make_unique<HookedWindow>(false));
    EXPECT_EQ(dynamic_cast<HookedWindow&>(built).calls, "LC");
    EXPECT_EQ(platform::FindLiveWindow("test.hooked"), &built);
    EXPECT_EQ(platform::FindLiveWindow("other"), nullptr);

    platform::Widget(built).close();
    // Deletions put off with deleteLater wait for an event loop, and none runs here, so the
    // pending ones are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(platform::FindLiveWindow("test.hooked"), nullptr);
}

// The exception has to reach the caller, and the name must no longer lead to the window that
// Layout had already run for.
TEST(WindowConstruction, anExceptionInAHookLeavesNoHalfBuiltWindowBehind) {
    EXPECT_THROW(platform::ConstructWindow(std::make_unique<HookedWindow>(true)),
                 platform::NilObjectException);
    EXPECT_EQ(platform::FindLiveWindow("test.hooked"), nullptr);
}

// Whichever goes first takes the other with it: a test deletes the game's window, the player
// closes the one on the screen (checked above through the registry).
TEST(WindowConstruction, deletingTheWindowTakesItsWidgetAndControlsWithIt) {
    // This window is not handed to ConstructWindow, so the test owns it and may delete it.
    auto* window = new Window("test.deleted");
    // A QPointer turns null when its object is destroyed, which is what the checks after the
    // delete rely on; a plain pointer would dangle.
    QPointer<QWidget> field = &platform::Widget(window->NewControl(ControlKind::TextField, "f"));
    QPointer<platform::WindowWidget> widget = &platform::Widget(*window);
    delete window;
    EXPECT_TRUE(widget.isNull());
    EXPECT_TRUE(field.isNull());
}

// A window with a tab panel of two pages: fields "a" (tab 2) and "b" (tab 0) on the window,
// "p1" on page 1 and "q2", "p2" on page 2.
class PagedWindow : public ::testing::Test {
protected:
    void SetUp() override {
        window = new Window("test.paged");
        window->ApplyPropertySet(platform::WindowProperties{.width = 500, .height = 300});
        // Page 0 means the window itself and pages count from 1, while tab indexes count from 0:
        // controls of page 1 show while tab 0 is selected.
        auto add = [&](ControlKind kind, const char* name, int page, int left, int tabIndex) {
            platform::Control& control = window->NewControl(kind, name);
            ControlProperties properties{.name = name,
                                         .kind = kind,
                                         .page = page,
                                         .left = left,
                                         .top = 100,
                                         .width = 40,
                                         .height = 20,
                                         .tabIndex = tabIndex};
            if (kind == ControlKind::TabPanel) {
                properties.text = "one\rtwo";
                properties.width = 200;  // room for both tabs without scroll buttons
            }
            window->ApplyPropertySet(control, properties);
        };
        // The order of creation differs from the tab order on purpose: "a" comes first but has
        // index 2, and "q2" comes before "p2". The panel has to precede the controls of its pages.
        add(ControlKind::TextField, "a", 0, 10, 2);
        add(ControlKind::TabPanel, "panel", 0, 300, 1);
        add(ControlKind::TextField, "b", 0, 60, 0);
        add(ControlKind::TextField, "p1", 1, 120, 0);
        add(ControlKind::TextField, "q2", 2, 170, 5);
        add(ControlKind::TextField, "p2", 2, 220, 1);
        window->finishConstruction();
        widget().show();
        widget().activateWindow();
        // Without an active window QApplication::focusWidget() is null and the focus test has
        // nothing to follow.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&widget()));
    }
    void TearDown() override { delete window; }

    platform::WindowWidget& widget() { return platform::Widget(*window); }
    QWidget& control(const char* name) { return platform::Widget(*window->FindControl(name)); }
    platform::TabPanel& panel() { return window->control<platform::TabPanel>("panel"); }

    Window* window = nullptr;
};

// The controls of the page not selected are hidden, while "a", which belongs to the window, stays
// visible on both tabs.
TEST_F(PagedWindow, showsOnlyTheControlsOfTheSelectedPageAtWindowCoordinates) {
    const std::pair<int, std::vector<const char*>> pages[] = {{0, {"p1"}}, {1, {"q2", "p2"}}};
    for (const auto& [index, shown] : pages) {
        panel().setCurrentIndex(index);
        for (const char* name : {"p1", "q2", "p2"}) {
            // The string_view makes the search compare characters; two const char* would be
            // compared by address.
            const bool expected =
                std::find(shown.begin(), shown.end(), std::string_view(name)) != shown.end();
            EXPECT_EQ(control(name).isVisible(), expected) << name << " on tab " << index;
        }
        EXPECT_TRUE(control("a").isVisible());
    }
    // The same numbers as were set: the panel's own left edge at 300 is not added, and "p2" even
    // lies outside the panel. That works because its parent is the window's content and not a tab
    // page.
    EXPECT_EQ(control("p2").geometry(), QRect(220, 100, 40, 20));
    EXPECT_EQ(control("p2").parentWidget(), &widget().content());
    EXPECT_EQ(widget().content().size(), QSize(500, 300));
}

// A page number means nothing without a panel, so setting it throws and does not quietly place the
// field on the window.
TEST(PagedWindowProperties, aControlForAPageNeedsTheTabPanelFirst) {
    Window window("test.panelless");
    platform::Control& field = window.NewControl(ControlKind::TextField, "p1");
    EXPECT_THROW(
        window.ApplyPropertySet(
            field, ControlProperties{.name = "p1", .kind = ControlKind::TextField, .page = 1}),
        platform::NilObjectException);
}

// A tab index on a page counts within that page. "q2" has 5 and still comes before "a" with 2,
// because the page's controls follow directly after the panel, sorted among themselves. "p1" is
// missing, as its page is hidden.
TEST_F(PagedWindow, focusFollowsTabIndexThroughThePanelIntoItsPages) {
    panel().setCurrentIndex(1);
    control("b").setFocus();
    std::vector<std::string> order;
    // The name is noted before Tab is pressed, so five rounds record the starting field and four
    // moves; where the last press leads is not checked.
    for (int i = 0; i < 5; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // The panel takes focus through its tab bar.
        QWidget* named = qobject_cast<QTabBar*>(focus) ? focus->parentWidget() : focus;
        order.push_back(named->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"b", "panel", "p2", "q2", "a"}));
}

// The definition "one\rtwo" has one separator and so gives two tabs, the second at index 1.
TEST_F(PagedWindow, hasATabForEachPartOfThePanelsDefinition) {
    EXPECT_EQ(panel().count(), 2);
    EXPECT_EQ(panel().tabText(1), QStringLiteral("two"));
}

}  // namespace
