#include "platform/qt/MenuView.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTextEdit>
#include <array>
#include <string_view>

#include "platform/Menu.h"
#include "platform/Messages.h"
#include "platform/RunTime.h"
#include "platform/qt/QtText.h"

namespace platform {

namespace {

enum EditCommand { Undo, Cut, Copy, Paste, Clear, SelectAll, NotAnEditCommand };

// The framework gives these item names their standard meaning.
EditCommand editCommandNamed(std::string_view name) {
    static constexpr std::array<std::string_view, 6> names = {
        "EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<EditCommand>(i);
        }
    }
    return NotAnEditCommand;
}

bool clipboardHasText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText();
}

bool canAct(EditCommand command, const QLineEdit& field) {
    const bool writable = !field.isReadOnly();
    const bool revealing = field.echoMode() == QLineEdit::Normal;
    switch (command) {
        case Undo:
            return writable && field.isUndoAvailable();
        case Cut:
            return writable && revealing && field.hasSelectedText();
        case Copy:
            return revealing && field.hasSelectedText();
        case Paste:
            return writable && clipboardHasText();
        case Clear:
            return writable && field.hasSelectedText();
        case SelectAll:
            return !field.text().isEmpty();
        case NotAnEditCommand:
            break;
    }
    return false;
}

bool canAct(EditCommand command, const QTextEdit& area) {
    const bool writable = !area.isReadOnly();
    const bool selected = area.textCursor().hasSelection();
    switch (command) {
        case Undo:
            return writable && area.document()->isUndoAvailable();
        case Cut:
            return writable && selected;
        case Copy:
            return selected;
        case Paste:
            return writable && area.canPaste();
        case Clear:
            return writable && selected;
        case SelectAll:
            return !area.document()->isEmpty();
        case NotAnEditCommand:
            break;
    }
    return false;
}

void act(EditCommand command, QLineEdit& field) {
    switch (command) {
        case Undo:
            return field.undo();
        case Cut:
            return field.cut();
        case Copy:
            return field.copy();
        case Paste:
            return field.paste();
        case Clear:
            return field.del();
        case SelectAll:
            return field.selectAll();
        case NotAnEditCommand:
            break;
    }
}

void act(EditCommand command, QTextEdit& area) {
    switch (command) {
        case Undo:
            return area.undo();
        case Cut:
            return area.cut();
        case Copy:
            return area.copy();
        case Paste:
            return area.paste();
        case Clear: {
            QTextCursor cursor = area.textCursor();
            cursor.removeSelectedText();
            return area.setTextCursor(cursor);
        }
        case SelectAll:
            return area.selectAll();
        case NotAnEditCommand:
            break;
    }
}

bool canActOn(QWidget* target, EditCommand command) {
    if (auto* field = qobject_cast<QLineEdit*>(target)) {
        return canAct(command, *field);
    }
    if (auto* area = qobject_cast<QTextEdit*>(target)) {
        return canAct(command, *area);
    }
    return false;
}

void actOn(QWidget* target, EditCommand command) {
    if (!canActOn(target, command)) {
        return;
    }
    if (auto* field = qobject_cast<QLineEdit*>(target)) {
        act(command, *field);
    } else if (auto* area = qobject_cast<QTextEdit*>(target)) {
        act(command, *area);
    }
}

bool isMenu(const QWidget* widget) {
    return qobject_cast<const QMenuBar*>(widget) != nullptr ||
           qobject_cast<const QMenu*>(widget) != nullptr;
}

QKeySequence keySequence(const std::string& shortcut) {
    // The command modifier is Ctrl here; Qt maps Ctrl to Command on macOS by itself.
    QString text = toQString(shortcut);
    text.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"));
    return QKeySequence(text, QKeySequence::PortableText);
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
        QObject::connect(action, &QAction::triggered, action, [] {
            if (!IsMessageBoxOpen()) {
                RequestQuit(0);
            }
        });
        return action;
    }
    const EditCommand command = editCommandNamed(item.name());
    if (command != NotAnEditCommand) {
        if (item.autoEnable()) {
            m_editActions.emplace_back(action, command);
        }
        QObject::connect(action, &QAction::triggered, action, [this, command] {
            if (!IsMessageBoxOpen()) {
                InvokeHandler([target = editTarget(), command] { actOn(target, command); });
            }
        });
    }
    return action;
}

QWidget* MenuView::editTarget() const {
    QWidget* focus = QApplication::focusWidget();
    return isMenu(focus) ? m_focusBeforeMenu.data() : focus;
}

void MenuView::updateEnabled() {
    QWidget* target = editTarget();
    for (const auto& [action, command] : m_editActions) {
        action->setEnabled(canActOn(target, static_cast<EditCommand>(command)));
    }
}

}  // namespace platform
