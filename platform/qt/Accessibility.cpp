#include "platform/qt/Accessibility.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "platform/Announcements.h"
#include "platform/Messages.h"
#include "platform/RunTime.h"
#include "platform/Toolkit.h"
#include "platform/qt/Controls.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowWidget.h"

namespace platform {

namespace {

// A range from assistive technology in order, inside a text of `count` characters.
std::pair<int, int> within(int count, int startOffset, int endOffset) {
    const int from = std::clamp(std::min(startOffset, endOffset), 0, count);
    return {from, std::clamp(std::max(startOffset, endOffset), from, count)};
}

// A text that assistive technology reads whole: one attribute run, since it has one font and
// one colour, and offsets from outside kept within the text.
class WholeTextAccessible : public QAccessibleTextInterface {
public:
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        const bool inside = offset >= 0 && offset <= characterCount();
        *startOffset = inside ? 0 : -1;
        *endOffset = inside ? characterCount() : -1;
        return {};
    }
    QString text(int startOffset, int endOffset) const override {
        const auto [from, to] = within(startOffset, endOffset);
        return wholeText().mid(from, to - from);
    }
    int characterCount() const override { return static_cast<int>(wholeText().size()); }

protected:
    virtual QString wholeText() const = 0;

    std::pair<int, int> within(int startOffset, int endOffset) const {
        return platform::within(characterCount(), startOffset, endOffset);
    }
};

// What both kinds of field share: the whole text as above; edits from assistive technology
// are refused while a box is open, where neither the keyboard nor the mouse can reach the
// field.
class EditorAccessible : public QAccessibleWidget,
                         public WholeTextAccessible,
                         public QAccessibleEditableTextInterface {
public:
    explicit EditorAccessible(QWidget& editor)
        : QAccessibleWidget(&editor, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Value ? plainText() : QAccessibleWidget::text(type);
    }
    void setText(QAccessible::Text type, const QString& text) override {
        if (type != QAccessible::Value) {
            QAccessibleWidget::setText(type, text);
        } else if (!readOnly()) {
            EnterGame([&] { replace(0, characterCount(), text); });
        }
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = readOnly();
        state.selectableText = true;
        return state;
    }

    using WholeTextAccessible::text;

    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index == 0) {
            const auto [from, to] = within(startOffset, endOffset);
            select(from, to);
        }
    }

    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (!readOnly()) {
            const std::pair<int, int> range = within(startOffset, endOffset);
            EnterGame([&] { replace(range.first, range.second, text); });
        }
    }

protected:
    virtual QString plainText() const = 0;
    virtual bool readOnly() const = 0;
    virtual void select(int from, int to) = 0;
    virtual void replace(int from, int to, const QString& text) = 0;

    QString wholeText() const override { return plainText(); }
};

// Qt's own interface for a line edit reports every character as a text-attribute run of its
// own, of length zero; a screen reader that builds the spoken line from the runs then drops
// the last character.
class FieldAccessible final : public EditorAccessible {
public:
    explicit FieldAccessible(TextField& field) : EditorAccessible(field) {}

    QString text(QAccessible::Text type) const override {
        QString text = EditorAccessible::text(type);
        if (text.isEmpty() && type == QAccessible::Description) {
            text = field().placeholderText();
        }
        return text;
    }
    using EditorAccessible::text;

    int cursorPosition() const override { return field().cursorPosition(); }
    void setCursorPosition(int position) override { field().setCursorPosition(position); }

    int selectionCount() const override { return field().hasSelectedText() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (index == 0 && field().hasSelectedText()) {
            *startOffset = field().selectionStart();
            *endOffset = field().selectionEnd();
        }
    }
    void removeSelection(int index) override {
        if (index == 0) {
            field().deselect();
        }
    }

    QRect characterRect(int offset) const override {
        const QString character = text(offset, offset + 1);
        if (character.isEmpty()) {
            return {};
        }
        // Measured from the cursor, which already accounts for the text scrolled out of view.
        const QFontMetrics metrics(field().font());
        const QString text = field().text();
        const QRect cursor = field().cursorRect();
        const int x = cursor.center().x() + metrics.horizontalAdvance(text.left(offset)) -
                      metrics.horizontalAdvance(text.left(field().cursorPosition()));
        const QRect box(x, cursor.top(), metrics.horizontalAdvance(character), cursor.height());
        return box.translated(field().mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return field().cursorPositionAt(field().mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        field().setCursorPosition(endIndex);
        field().setCursorPosition(startIndex);
    }

private:
    TextField& field() const { return *static_cast<TextField*>(widget()); }
    QString plainText() const override { return field().text(); }
    bool readOnly() const override { return field().isReadOnly(); }
    void select(int from, int to) override { field().setSelection(from, to - from); }
    void replace(int from, int to, const QString& text) override {
        field().setText(field().text().replace(from, to - from, text));
    }
};

// Qt's interface for a text edit takes edits from assistive technology behind an open box
// too, and a whole text set over it may turn into markup. This one keeps it plain, and reads
// lines as they wrap, as Qt's does.
class AreaAccessible final : public EditorAccessible {
public:
    explicit AreaAccessible(TextArea& area) : EditorAccessible(area) {}

    QAccessible::State state() const override {
        QAccessible::State state = EditorAccessible::state();
        state.multiLine = true;
        return state;
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        if (boundary != QAccessible::LineBoundary || offset < 0 || offset > characterCount()) {
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        }
        QTextCursor line = range(offset, offset);
        line.movePosition(QTextCursor::StartOfLine);
        line.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
        *startOffset = line.selectionStart();
        *endOffset = line.selectionEnd();
        return text(*startOffset, *endOffset);
    }

    int cursorPosition() const override { return area().textCursor().position(); }
    void setCursorPosition(int position) override {
        area().setTextCursor(range(position, position));
    }

    int selectionCount() const override { return area().textCursor().hasSelection() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = area().textCursor();
        if (index == 0 && cursor.hasSelection()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }
    void removeSelection(int index) override {
        if (index == 0) {
            QTextCursor cursor = area().textCursor();
            cursor.clearSelection();
            area().setTextCursor(cursor);
        }
    }

    QRect characterRect(int offset) const override {
        const QString character = text(offset, offset + 1);
        if (character.isEmpty()) {
            return {};
        }
        QRect box = area().cursorRect(range(offset, offset));
        box.setWidth(QFontMetrics(area().font()).horizontalAdvance(character));
        return box.translated(area().viewport()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return area().cursorForPosition(area().viewport()->mapFromGlobal(point)).position();
    }
    // Brings the end into view, then the start.
    void scrollToSubstring(int startIndex, int endIndex) override {
        for (const int index : {endIndex, startIndex}) {
            setCursorPosition(index);
            area().ensureCursorVisible();
        }
    }

private:
    TextArea& area() const { return *static_cast<TextArea*>(widget()); }
    QString plainText() const override { return area().toPlainText(); }
    bool readOnly() const override { return area().isReadOnly(); }
    void select(int from, int to) override { area().setTextCursor(range(from, to)); }
    void replace(int from, int to, const QString& text) override {
        range(from, to).insertText(text);
    }
    // A cursor over the range, which is kept within the text.
    QTextCursor range(int startOffset, int endOffset) const {
        const auto [from, to] = within(startOffset, endOffset);
        QTextCursor cursor(area().document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        return cursor;
    }
};

// A screen reader speaks a notification when it appears; this one is never drawn.
class Announcer final : public QWidget {
public:
    explicit Announcer(QWidget& window) : QWidget(&window) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        resize(1, 1);
        lower();
        // With a screen reader on, Qt 6.11 makes the interface of a widget while the widget is
        // built, when it is no announcer yet but a plain widget; a stale one is dropped, so that
        // the next question reaches the factory.
        QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this);
        if (made != nullptr && made->role() != QAccessible::Notification) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        }
    }

    void say(const QString& text) {
        setAccessibleName(text);
        hide();
        show();
    }
};

// Qt tells the accessibility bus an item's shortcut where screen readers on Linux expect the
// path to the item, so they never say it. This one puts it in the accelerator's place,
// written as they read it ("<Control>q"). Otherwise it is Qt's own, for items of a drop-down
// menu.
class MenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QMenu& menu, QAction& action) : m_menu(&menu), m_action(&action) {}

    bool isValid() const override { return m_menu != nullptr && m_action != nullptr; }
    QObject* object() const override { return m_action; }
    QWindow* window() const override { return m_menu->window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_menu);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QRect rect() const override {
        return m_menu->actionGeometry(m_action).translated(m_menu->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override {
        return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !m_menu->isVisible() || !m_action->isVisible();
        state.focused = m_menu->activeAction() == m_action;
        state.hotTracked = m_menu->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
        state.disabled = m_action->isSeparator() || !m_action->isEnabled();
        return state;
    }
    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name) {
            return QString(m_action->text()).remove(QLatin1Char('&'));
        }
        if (type == QAccessible::Accelerator) {
            return m_action->shortcut().toString(QKeySequence::NativeText);
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        return m_action->isSeparator() ? QStringList() : QStringList{pressAction()};
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && m_action->isEnabled()) {
            m_action->trigger();
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
#if defined(Q_OS_LINUX)
        const QKeySequence shortcut = m_action->shortcut();
        if (name == pressAction() && !shortcut.isEmpty()) {
            // The mnemonic, the path to the item and the accelerator, in that order.
            return {QString(), QString(), gtkAccelerator(shortcut[0])};
        }
#else
        Q_UNUSED(name);
#endif
        return {};
    }

private:
    static QString gtkAccelerator(QKeyCombination key) {
        QString text;
        const Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
        const std::pair<Qt::KeyboardModifier, const char*> names[] = {
            {Qt::ControlModifier, "<Control>"},
            {Qt::ShiftModifier, "<Shift>"},
            {Qt::AltModifier, "<Alt>"},
            {Qt::MetaModifier, "<Super>"},
        };
        for (const auto& [modifier, name] : names) {
            if (modifiers.testFlag(modifier)) {
                text += QLatin1String(name);
            }
        }
        return text + QKeySequence(key.key()).toString(QKeySequence::PortableText).toLower();
    }

    QPointer<QMenu> m_menu;
    QPointer<QAction> m_action;
};

#if defined(Q_OS_LINUX)
// A box's text is read out as the text of the box itself. Screen readers otherwise gather an
// alert's labels, and Orca 47 takes only labels of three words or more: a Japanese sentence,
// written without spaces, is one word to it, so only the box's title was spoken.
class BoxAccessible final : public QAccessibleWidget, public WholeTextAccessible {
public:
    explicit BoxAccessible(QMessageBox& box) : QAccessibleWidget(&box, QAccessible::AlertMessage) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }

    using QAccessibleWidget::text;
    using WholeTextAccessible::text;

    // Nothing in it can be selected, and it has no caret.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

private:
    QString wholeText() const override { return static_cast<const QMessageBox*>(object())->text(); }
};
#endif

QMenu* menuHolding(const QAction& action) {
    for (QObject* holder : action.associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(holder)) {
            return menu;
        }
    }
    return nullptr;
}

QAccessibleInterface* gameAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("QLineEdit")) {
        if (auto* field = dynamic_cast<TextField*>(object)) {
            return new FieldAccessible(*field);
        }
    } else if (className == QLatin1String("QTextEdit")) {
        if (auto* area = dynamic_cast<TextArea*>(object)) {
            return new AreaAccessible(*area);
        }
    } else if (className == QLatin1String("QAction")) {
        auto* action = static_cast<QAction*>(object);
        QMenu* menu = menuHolding(*action);
        if (menu != nullptr && action->menu() == nullptr) {
            return new MenuItemAccessible(*menu, *action);
        }
#if defined(Q_OS_LINUX)
    } else if (className == QLatin1String("QMessageBox")) {
        return new BoxAccessible(*static_cast<QMessageBox*>(object));
#endif
    } else if (className == QLatin1String("QWidget")) {
        if (auto* announcer = dynamic_cast<Announcer*>(object)) {
            return new QAccessibleWidget(announcer, QAccessible::Notification);
        }
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    // Factories installed later are asked first, so this one comes after Qt's own.
    static const bool installed = [] {
        QAccessible::installFactory(gameAccessible);
        return true;
    }();
    (void)installed;
}

void SayNow(const Window& window, const std::string& text) {
    QWidget& widget = Widget(window);
    for (QObject* child : widget.children()) {
        if (auto* announcer = dynamic_cast<Announcer*>(child)) {
            announcer->say(toQString(text));
            return;
        }
    }
    (new Announcer(widget))->say(toQString(text));
}

// Said once the handler has returned to the event loop; a box shows its own text first, and
// what the turn changed comes once the box is gone.
void AnnouncementHeld() {
    static QPointer<QTimer> timer;
    if (timer == nullptr) {
        timer = new QTimer(qApp);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, timer, [] {
            if (!SayHeldAnnouncements() && AnnouncementsHeld()) {
                timer->start(100);
            }
        });
    }
    if (!timer->isActive()) {
        timer->start(0);
    }
}

}  // namespace platform
