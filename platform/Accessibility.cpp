#include "platform/Accessibility.h"

#include <QAccessibleWidget>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Controls.h"
#include "platform/Messages.h"

namespace platform {

namespace {

// Qt's own interface for a line edit reports every character as a text-attribute run of its
// own, of length zero; a screen reader that builds the spoken line from the runs then drops
// the last character. It also lets assistive technology rewrite the text behind an open
// box, where neither the keyboard nor the mouse can. This one is Qt's, less those two faults.
class FieldAccessible final : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(TextField& field)
        : QAccessibleWidget(&field, QAccessible::EditableText) {}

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
        if (type == QAccessible::Value) {
            return field().text();
        }
        QString text = QAccessibleWidget::text(type);
        if (text.isEmpty() && type == QAccessible::Description) {
            text = field().placeholderText();
        }
        return text;
    }

    void setText(QAccessible::Text type, const QString& text) override {
        if (type != QAccessible::Value) {
            QAccessibleWidget::setText(type, text);
        } else if (!IsMessageBoxOpen()) {
            field().setText(text);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = field().isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The whole text is one run: a field has one font and one colour.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        const bool inside = offset >= 0 && offset <= characterCount();
        *startOffset = inside ? 0 : -1;
        *endOffset = inside ? characterCount() : -1;
        return {};
    }

    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset) {
            return {};
        }
        return field().text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(field().text().size()); }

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
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index == 0) {
            field().setSelection(startOffset, endOffset - startOffset);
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

    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (!IsMessageBoxOpen()) {
            field().setText(field().text().replace(startOffset, endOffset - startOffset, text));
        }
    }

private:
    TextField& field() const { return *static_cast<TextField*>(widget()); }
};

// A screen reader speaks a notification when it appears; this one is never drawn.
class Announcer final : public QWidget {
public:
    explicit Announcer(QWidget& window) : QWidget(&window) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        resize(1, 1);
        lower();
        // A box shows its own text first; what the turn changed comes once the box is gone.
        m_retry.setSingleShot(true);
        m_retry.setInterval(100);
        connect(&m_retry, &QTimer::timeout, this, [this] { sayPending(); });
    }

    void say(const QWidget& about, const QString& text) {
        const auto earlier =
            std::find_if(m_pending.begin(), m_pending.end(),
                         [&](const auto& pending) { return pending.first == &about; });
        if (earlier != m_pending.end()) {
            m_pending.erase(earlier);
        }
        m_pending.emplace_back(&about, text);
        QTimer::singleShot(0, this, [this] { sayPending(); });
    }

private:
    void sayPending() {
        if (m_pending.empty()) {
            return;
        }
        if (IsMessageBoxOpen()) {
            m_retry.start();
            return;
        }
        QStringList texts;
        for (const auto& pending : m_pending) {
            texts.append(pending.second);
        }
        m_pending.clear();
        setAccessibleName(texts.join(QStringLiteral("、")));
        hide();
        show();
    }

    // Only the latest text of each control: a page turned twice is said once.
    std::vector<std::pair<const QWidget*, QString>> m_pending;
    QTimer m_retry;
};

QAccessibleInterface* gameAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("QLineEdit")) {
        if (auto* field = dynamic_cast<TextField*>(object)) {
            return new FieldAccessible(*field);
        }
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

void Announce(QWidget& within, const QString& text) {
    QWidget& window = *within.window();
    for (QObject* child : window.children()) {
        if (auto* announcer = dynamic_cast<Announcer*>(child)) {
            announcer->say(within, text);
            return;
        }
    }
    (new Announcer(window))->say(within, text);
}

}  // namespace platform
