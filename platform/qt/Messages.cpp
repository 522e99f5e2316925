// The message box on Qt.

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>

#include "platform/Identity.h"
#include "platform/Toolkit.h"
#include "platform/qt/QtText.h"

namespace platform {

namespace {

// Before it is first mapped, a box does not know the frame that the window manager will
// put around it: leave room for a title bar and borders.
constexpr QMargins kFrameAllowance(8, 40, 8, 8);
constexpr QSize kSmallestTextView(80, 60);

// Qt's box grows with its text, past the bottom of the screen for a name with hundreds of
// line breaks, past its side for a long name with no break. Such a text moves into a
// read-only plain-text view that scrolls, and the box is cut to the screen.
class FittingMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        // The base class sizes the box to its whole text and places it.
        QMessageBox::showEvent(event);
        const QSize room = roomOnScreen();
        if (m_view != nullptr || room.isEmpty() ||
            (width() <= room.width() && height() <= room.height())) {
            return;
        }
        const QSize wanted = size().boundedTo(room);
        m_view = new QPlainTextEdit(text(), this);
        m_view->setReadOnly(true);
        m_view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // The box sizes itself from its layout again on every layout request: a view of
        // fixed size keeps it at the wanted size.
        m_view->setFixedSize(1, 1);
        putViewInPlaceOfLabel();
        layout()->activate();
        const QSize around = layout()->totalMinimumSize() - m_view->size();
        m_view->setFixedSize((wanted - around).expandedTo(kSmallestTextView));
        layout()->activate();
        setFixedSize(layout()->totalMinimumSize());
        adjustPosition(parentWidget());
    }

    void changeEvent(QEvent* event) override {
        QMessageBox::changeEvent(event);
        // A new style rebuilds the layout around the box's own label.
        if (event->type() == QEvent::StyleChange) {
            putViewInPlaceOfLabel();
        }
    }

private:
    QSize roomOnScreen() const {
        const QScreen* where = screen();
        if (where == nullptr) {
            return {};
        }
        const QRect outer = frameGeometry();
        const QRect inner = geometry();
        const QMargins frame =
            outer == inner
                ? kFrameAllowance
                : QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                           outer.right() - inner.right(), outer.bottom() - inner.bottom());
        return where->availableGeometry().marginsRemoved(frame).size();
    }

    void putViewInPlaceOfLabel() {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (m_view == nullptr || label == nullptr || layout() == nullptr ||
            layout()->indexOf(label) < 0) {
            return;
        }
        delete layout()->replaceWidget(label, m_view);
        label->hide();
        // At once, not when the layout gets to it: a hidden view would count for nothing.
        m_view->show();
    }

    QPlainTextEdit* m_view = nullptr;
};

}  // namespace

void ShowMessageBox(const std::string& text, MessageKind kind) {
    FittingMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(toQString(ApplicationDisplayName()));
    // Names come from the player; they must show as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(forDisplay(toQString(text)));
    box.setIcon(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information);
    box.setStandardButtons(QMessageBox::Ok);
    // Return and Escape both dismiss it.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace platform
