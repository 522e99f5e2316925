#include "platform/qt/MenuView.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QTextEdit>
#include <string_view>

#include "platform/EditCommands.h"
#include "platform/Menu.h"
#include "platform/RunTime.h"
#include "platform/qt/QtText.h"

namespace platform {

namespace {

bool clipboardHasText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText();
}

EditTarget targetOf(const QLineEdit& field) {
    return {.exists = true,
            .writable = !field.isReadOnly(),
            .revealing = field.echoMode() == QLineEdit::Normal,
            .hasSelection = field.hasSelectedText(),
            .hasText = !field.text().isEmpty(),
            .undoAvailable = field.isUndoAvailable(),
            .clipboardHasText = clipboardHasText()};
}

// A QTextEdit has no echo mode, so revealing is not set here and keeps EditTarget's default.
EditTarget targetOf(const QTextEdit& area) {
    return {.exists = true,
            .writable = !area.isReadOnly(),
            .hasSelection = area.textCursor().hasSelection(),
            .hasText = !area.document()->isEmpty(),
            .undoAvailable = area.document()->isUndoAvailable(),
            .clipboardHasText = clipboardHasText()};
}

void act(EditCommand command, QLineEdit& field) {
    switch (command) {
        case EditCommand::Undo:
            return field.undo();
        case EditCommand::Cut:
            return field.cut();
        case EditCommand::Copy:
            return field.copy();
        case EditCommand::Paste:
            return field.paste();
        // With nothing selected, del() removes the character to the right of the cursor instead.
        case EditCommand::Clear:
            return field.del();
        case EditCommand::SelectAll:
            return field.selectAll();
    }
}

void act(EditCommand command, QTextEdit& area) {
    switch (command) {
        case EditCommand::Undo:
            return area.undo();
        case EditCommand::Cut:
            return area.cut();
        case EditCommand::Copy:
            return area.copy();
        case EditCommand::Paste:
            return area.paste();
        // QTextEdit::clear() would empty the whole area and its undo history, so the selection is
        // removed through a cursor. textCursor() returns a copy, which is why it is set back
        // afterwards.
        case EditCommand::Clear: {
            QTextCursor cursor = area.textCursor();
            cursor.removeSelectedText();
            return area.setTextCursor(cursor);
        }
        case EditCommand::SelectAll:
            return area.selectAll();
    }
}

// A null target, or a widget that is neither kind of text control, fails both casts and can take
// no command.
bool canActOn(QWidget* target, EditCommand command) {
    if (auto* field = qobject_cast<QLineEdit*>(target)) {
        return CanAct(command, targetOf(*field));
    }
    if (auto* area = qobject_cast<QTextEdit*>(target)) {
        return CanAct(command, targetOf(*area));
    }
    return false;
}

void actOn(QWidget* target, EditCommand command) {
    // Checked again because the enabled state is refreshed on focus changes and when a menu opens,
    // and the text, selection or clipboard may have changed since; items without autoEnable are
    // not refreshed at all.
    if (!canActOn(target, command)) {
        return;
    }
    if (auto* field = qobject_cast<QLineEdit*>(target)) {
        act(command, *field);
    } else if (auto* area = qobject_cast<QTextEdit*>(target)) {
        act(command, *area);
    }
}

// Null counts as no menu, so losing the focus altogether is recorded as a focus change like any
// other.
bool isMenu(const QWidget* widget) {
    return qobject_cast<const QMenuBar*>(widget) != nullptr ||
           qobject_cast<const QMenu*>(widget) != nullptr;
}

QKeySequence keySequence(const std::string& shortcut) {
    // The command modifier is Ctrl here; Qt maps Ctrl to Command on macOS by itself.
    return QKeySequence(toQString(ShortcutText(shortcut, "Ctrl")), QKeySequence::PortableText);
}

}  // namespace

MenuView::MenuView(QMenuBar& bar, const MenuBar& model) : m_bar(bar) {
    m_bar.clear();
    for (const auto& top : model.children()) {
        QMenu* menu = m_bar.addMenu(toQString(top->caption()));
        menu->setObjectName(toQString(top->name()));
        menu->menuAction()->setObjectName(toQString(top->name()));
        addItems(*menu, *top);
        QObject::connect(menu, &QMenu::aboutToShow, menu, [this] { updateEnabled(); });
    }
    // GNOME's and KDE's applications open the menu bar with F10 as well as with Alt.
    auto* f10 =
        new QShortcut(QKeySequence(toQString(kMenuBarKey), QKeySequence::PortableText), &m_bar);
    QObject::connect(f10, &QShortcut::activated, &m_bar, [this] {
        if (!m_bar.actions().isEmpty()) {
            m_bar.setActiveAction(m_bar.actions().constFirst());
        }
    });
    m_focusWatch =
        QObject::connect(qApp, &QApplication::focusChanged, &m_bar, [this](QWidget*, QWidget* now) {
            if (!isMenu(now)) {
                m_focusBeforeMenu = now;
            }
            updateEnabled();
        });
    m_focusBeforeMenu = QApplication::focusWidget();
    updateEnabled();
}

MenuView::~MenuView() {
    // The connection's context is the bar, which may outlive this view, while its lambda uses the
    // view.
    QObject::disconnect(m_focusWatch);
}

void MenuView::addItems(QMenu& menu, const MenuItem& parent) {
    for (const auto& item : parent.children()) {
        if (item->isSeparator()) {
            menu.addSeparator()->setObjectName(toQString(item->name()));
        } else {
            addAction(menu, *item);
        }
    }
}

QAction* MenuView::addAction(QMenu& menu, const MenuItem& item) {
    QAction* action = menu.addAction(toQString(item.caption()));
    action->setObjectName(toQString(item.name()));
    if (item.shortcut() && !item.shortcut()->empty()) {
        action->setShortcut(keySequence(*item.shortcut()));
    }
    if (item.kind() == MenuItemKind::Quit) {
        action->setMenuRole(QAction::QuitRole);
        // Modality keeps the keyboard off the menu while a box is open, but an accessibility
        // action still reaches it; quitting then would cut the running turn short.
        QObject::connect(action, &QAction::triggered, action,
                         [] { EnterGame([] { RequestQuit(0); }); });
        return action;
    }
    if (const auto command = SelfEnablingCommand(item)) {
        m_editActions.emplace_back(action, *command);
    }
    if (const auto command = EditCommandNamed(item.name())) {
        QObject::connect(action, &QAction::triggered, action, [this, command = *command] {
            EnterGame([target = editTarget(), command] { actOn(target, command); });
        });
    }
    return action;
}

// With the focus in a field, opening the Edit menu from the keyboard moves it to the menu bar; the
// field is still the answer here.
QWidget* MenuView::editTarget() const {
    QWidget* focus = QApplication::focusWidget();
    return isMenu(focus) ? m_focusBeforeMenu.data() : focus;
}

void MenuView::updateEnabled() {
    QWidget* target = editTarget();
    for (const auto& [action, command] : m_editActions) {
        action->setEnabled(canActOn(target, command));
    }
}

}  // namespace platform
