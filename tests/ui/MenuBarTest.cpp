#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <map>

#include "platform/Fields.h"
#include "platform/Messages.h"
#include "platform/RunTime.h"
#include "support/MainWindowFixture.h"
#include "support/ModalDriver.h"
#include "ui/MenuBar1.h"

namespace {

using testing_support::MainWindowFixture;

// One expected menu item, in menu order. The caption "-" marks a separator, and the shortcut is
// written as Qt spells it on the window, not as the model stores it.
struct Entry {
    const char* name;
    const char* caption;
    const char* shortcut;  // null: none
};

const Entry kFileMenu[] = {{"FileQuit", "終了", "Ctrl+Q"}};
const Entry kEditMenu[] = {
    {"EditUndo", "元に戻す", "Ctrl+Z"},  {"UntitledMenu1", "-", nullptr},
    {"EditCut", "カット", "Ctrl+X"},     {"EditCopy", "コピー", "Ctrl+C"},
    {"EditPaste", "貼り付け", "Ctrl+V"}, {"EditClear", "削除", nullptr},
    {"UntitledMenu0", "-", nullptr},     {"EditSelectAll", "すべてを選択", "Ctrl+A"},
};

TEST(MenuBar1, isBuiltOnceWithItsMenusInOrder) {
    const auto bar = ui::MenuBar1();
    // Comparing the pointers shows that a second call hands out the same bar and does not build an
    // equal one.
    EXPECT_EQ(ui::MenuBar1(), bar);
    ASSERT_EQ(bar->children().size(), 2u);
    EXPECT_EQ(bar->children()[0]->caption(), "ファイル");
    EXPECT_EQ(bar->children()[1]->caption(), "編集");
    const std::pair<const platform::MenuItem*, std::vector<Entry>> menus[] = {
        {bar->children()[0].get(), {std::begin(kFileMenu), std::end(kFileMenu)}},
        {bar->children()[1].get(), {std::begin(kEditMenu), std::end(kEditMenu)}},
    };
    for (const auto& [menu, entries] : menus) {
        // A menu's own shortcut is present but empty, which differs from having none at all.
        EXPECT_EQ(menu->shortcut(), std::optional<std::string>(""));
        ASSERT_EQ(menu->children().size(), entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const platform::MenuItem& item = *menu->children()[i];
            EXPECT_EQ(item.name(), entries[i].name);
            EXPECT_EQ(item.caption(), entries[i].caption);
            EXPECT_TRUE(item.autoEnable());
            // Compares two conditions, so it fails both when FileQuit lacks the Quit kind and when
            // another item has it.
            EXPECT_EQ(item.kind() == platform::MenuItemKind::Quit, item.name() == "FileQuit");
        }
    }
    // The model tells three cases apart: a separator has no shortcut value, EditClear has an empty
    // one, and EditCopy has "Cmd+C", which the window below shows as Ctrl+C.
    EXPECT_FALSE(bar->findItem("UntitledMenu1")->shortcut().has_value());
    EXPECT_EQ(bar->findItem("EditClear")->shortcut(), std::optional<std::string>(""));
    EXPECT_EQ(bar->findItem("EditCopy")->shortcut(), std::optional<std::string>("Cmd+C"));
}

using MenuBarOnWindow = MainWindowFixture;

TEST_F(MenuBarOnWindow, theWindowShowsTheSharedBarWithShortcutsAndSeparators) {
    EXPECT_EQ(window->menuBarModel(), ui::MenuBar1().get());
    const QList<QAction*> menus = widget().menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("ファイル"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("編集"));
    const std::pair<QMenu*, std::vector<Entry>> shown[] = {
        {menus[0]->menu(), {std::begin(kFileMenu), std::end(kFileMenu)}},
        {menus[1]->menu(), {std::begin(kEditMenu), std::end(kEditMenu)}},
    };
    for (const auto& [menu, entries] : shown) {
        // QAction::menu() is null for an action without a submenu, so this stops the test before
        // the pointer is used.
        ASSERT_NE(menu, nullptr);
        const QList<QAction*> actions = menu->actions();
        ASSERT_EQ(static_cast<std::size_t>(actions.size()), entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            QAction* action = actions[static_cast<qsizetype>(i)];
            EXPECT_EQ(action->objectName().toStdString(), e.name);
            EXPECT_EQ(action->isSeparator(), std::string_view(e.caption) == "-") << e.name;
            // The text is compared for real items only; a separator is recognised by its flag and
            // its object name.
            if (!action->isSeparator()) {
                EXPECT_EQ(action->text().toStdString(), e.caption);
            }
            // A null shortcut in the table stands for an empty QKeySequence. The model's missing
            // shortcut (separators) and its empty one (EditClear) therefore look the same here.
            EXPECT_EQ(action->shortcut(),
                      e.shortcut ? QKeySequence(QLatin1String(e.shortcut)) : QKeySequence())
                << e.name;
        }
    }
}

TEST_F(MenuBarOnWindow, theItemAccessorsFindTheirItems) {
    EXPECT_EQ(&window->EditSelectAll(), window->EditMenu().children().back().get());
    EXPECT_EQ(window->FileQuit().kind(), platform::MenuItemKind::Quit);
    // Pointers to member functions let one loop check that each accessor returns the item of its
    // own name. FileQuit is not in the table: it is checked by its kind above and by its exception
    // below.
    const std::pair<platform::MenuItem& (ui::MeinWindow::*)(), const char*> accessors[] = {
        {&ui::MeinWindow::EditMenu, "EditMenu"},
        {&ui::MeinWindow::EditSelectAll, "EditSelectAll"},
        {&ui::MeinWindow::UntitledMenu0, "UntitledMenu0"},
        {&ui::MeinWindow::EditClear, "EditClear"},
        {&ui::MeinWindow::EditPaste, "EditPaste"},
        {&ui::MeinWindow::EditCopy, "EditCopy"},
        {&ui::MeinWindow::EditCut, "EditCut"},
        {&ui::MeinWindow::UntitledMenu1, "UntitledMenu1"},
        {&ui::MeinWindow::EditUndo, "EditUndo"},
        {&ui::MeinWindow::FileMenu, "FileMenu"},
    };
    for (const auto& [accessor, name] : accessors) {
        EXPECT_EQ((window->*accessor)().name(), name);
    }
    // A window constructed directly, without ui::mein(), has no item to find, and the accessor
    // reports that by throwing, since it returns a reference and cannot return null.
    ui::MeinWindow bare;
    EXPECT_THROW(bare.FileQuit(), platform::NilObjectException);
}

TEST_F(MenuBarOnWindow, ctrlQRequestsQuitWithoutAnyGameHandler) {
    // Qt matches shortcuts against the active window, so the window has to be up before the key is
    // sent.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget()));
    window->TextField1().setFocus();
    const int before = platform::QuitRequestCount();
    // The key goes to the top-level window and not to the field, and the quit must follow from the
    // menu's shortcut alone. The count is compared with its earlier value because it is kept
    // outside the window.
    QTest::keyClick(window->TextField1().window(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(platform::QuitRequestCount(), before + 1);
}

TEST_F(MenuBarOnWindow, quitIsIgnoredWhileABoxIsOpen) {
    QAction* quit = widget().menuBar()->findChild<QAction*>(QStringLiteral("FileQuit"));
    ASSERT_NE(quit, nullptr);
    const int before = platform::QuitRequestCount();
    testing_support::ModalDriver driver;
    // As an accessibility action would: modality does not hold it back.
    driver.whileOpen = [quit](QMessageBox&) { quit->trigger(); };
    platform::ShowMessage("説得");
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(platform::QuitRequestCount(), before);

    // The same action works once the box is closed, so the refusal lasts only as long as the box
    // does.
    quit->trigger();
    EXPECT_EQ(platform::QuitRequestCount(), before + 1);
}

// Helpers for triggering Edit items as a player would. Items are looked up by object name below
// the menu bar, and their states are refreshed each time, since they depend on the focus, the
// selection and the clipboard at that moment.
class EditCommands : public MainWindowFixture {
protected:
    QAction* action(const char* name) {
        return widget().menuBar()->findChild<QAction*>(QLatin1String(name));
    }
    // Opening the Edit menu brings the enabled states up to date, as for a player.
    std::map<std::string, bool> enabledStates() {
        Q_EMIT widget().menuBar()->findChild<QMenu*>(QStringLiteral("EditMenu"))->aboutToShow();
        std::map<std::string, bool> states;
        for (const char* name :
             {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"}) {
            states[name] = action(name)->isEnabled();
        }
        return states;
    }
    void trigger(const char* name) {
        // QAction::trigger() does nothing on a disabled action, so a disabled item has to be
        // reported here or the test would fail later for no visible reason. A name missing from
        // the map reads as false and fails too. The ASSERT leaves this helper only; the calling
        // test goes on.
        ASSERT_TRUE(enabledStates()[name]) << name;
        action(name)->trigger();
    }
};

TEST_F(EditCommands, actOnTheFocusedFieldAndAreEnabledOnlyWhenTheyCan) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget()));
    // Text on the clipboard is what lets EditPaste be enabled below, while the empty selection
    // keeps cut, copy and clear disabled.
    QApplication::clipboard()->setText(QStringLiteral("魔"));
    platform::TextField& field = window->TextField1();
    field.setFocus();
    field.deselect();

    EXPECT_EQ(enabledStates(), (std::map<std::string, bool>{{"EditUndo", false},
                                                            {"EditCut", false},
                                                            {"EditCopy", false},
                                                            {"EditPaste", true},
                                                            {"EditClear", false},
                                                            {"EditSelectAll", true}}));
    trigger("EditSelectAll");
    EXPECT_EQ(field.selectedText(), QStringLiteral("ギルディス"));
    trigger("EditCopy");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ギルディス"));
    trigger("EditCut");
    EXPECT_EQ(field.text(), QString());
    trigger("EditUndo");
    EXPECT_EQ(field.text(), QStringLiteral("ギルディス"));
    // Pasting ギルディス at position 2 gives ギル + ギルディス + ディス. Clearing the first two characters then
    // leaves ギルディスディス.
    field.setCursorPosition(2);
    trigger("EditPaste");
    EXPECT_EQ(field.text(), QStringLiteral("ギルギルディスディス"));
    field.setSelection(0, 2);
    trigger("EditClear");
    EXPECT_EQ(field.text(), QStringLiteral("ギルディスディス"));
}

TEST_F(EditCommands, workOnTextAreasToo) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget()));
    platform::TextArea& area = window->TextArea0();
    area.setFocus();
    trigger("EditSelectAll");
    trigger("EditClear");
    EXPECT_TRUE(area.toPlainText().isEmpty());
    trigger("EditUndo");
    EXPECT_FALSE(area.toPlainText().isEmpty());
}

// Alt hands the keyboard, and with it the focus, to the menu bar; the commands must still
// act on the field the player was in.
TEST_F(EditCommands, followTheFieldWhenAltTakesTheKeyboardToTheMenuBar) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget()));
    platform::TextField& field = window->TextField3();
    field.setFocus();
    // The first three characters are メガネ. The selection must outlive the move of the focus,
    // because both the copy and the clear below work on it.
    field.setSelection(0, 3);
    QTest::keyClick(&field, Qt::Key_Alt);
    // Makes sure that the menu bar really has the focus; otherwise the rest would merely repeat
    // the ordinary case.
    ASSERT_EQ(QApplication::focusWidget(), widget().menuBar());

    const auto states = enabledStates();
    EXPECT_TRUE(states.at("EditCopy"));
    EXPECT_TRUE(states.at("EditCut"));
    trigger("EditCopy");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("メガネ"));
    trigger("EditClear");
    // Only the selection is removed; the carriage return at the end of the field's text survives
    // the edit.
    EXPECT_EQ(field.text(), QStringLiteral("君&ロールちゃん\r"));
}

// F10, as on GNOME and KDE, opens the first menu; the field keeps its place as with Alt.
TEST_F(EditCommands, f10OpensTheFirstMenuAndTheFieldStaysTheTarget) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget()));
    platform::TextField& field = window->TextField3();
    field.setFocus();
    field.setSelection(0, 3);
    QTest::keyClick(&field, Qt::Key_F10);
    QMenu* first = widget().menuBar()->actions().constFirst()->menu();
    ASSERT_TRUE(QTest::qWaitFor([first] { return first->isVisible(); }, 2000));
    EXPECT_EQ(first->objectName(), QStringLiteral("FileMenu"));
    first->close();
    EXPECT_TRUE(enabledStates().at("EditCopy"));
    EXPECT_EQ(field.text(), QStringLiteral("メガネ君&ロールちゃん\r"));
}

TEST_F(EditCommands, areAllDisabledWhereNothingCanBeEdited) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget()));
    // A button has the focus and is no editable target, so even EditPaste must be off, whatever
    // the clipboard holds.
    window->PushButton3().setFocus();
    for (const auto& [name, enabled] : enabledStates()) {
        EXPECT_FALSE(enabled) << name;
    }
}

}  // namespace
