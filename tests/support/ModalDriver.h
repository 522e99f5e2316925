#pragma once

// Answers real modal message boxes from inside their own event loop: each box that comes
// up is read, then dismissed with its default button.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

namespace testing_support {

struct SeenBox {
    QString title;
    QString text;
    Qt::TextFormat format;
    QMessageBox::Icon icon;
    bool applicationModal;
};

class ModalDriver {
public:
    ModalDriver() {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }

    std::vector<SeenBox> boxes;
    // Set to dismiss with Escape instead of the default button.
    bool useEscape = false;
    // Set to dismiss by pressing this key on the box, as a keyboard player would.
    std::optional<Qt::Key> key;
    // Runs once for each box while it is up, before it is dismissed; it may dismiss the box.
    std::function<void(QMessageBox&)> whileOpen;

private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        boxes.push_back({box->windowTitle(), box->text(), box->textFormat(), box->icon(),
                         box->windowModality() == Qt::ApplicationModal});
        if (whileOpen) {
            whileOpen(*box);
            if (!box->isVisible()) {
                return;  // dismissed by the callback itself
            }
        }
        if (key) {
            QTest::keyClick(box, *key);
        } else if (useEscape) {
            box->reject();
        } else {
            box->defaultButton() ? box->defaultButton()->click() : box->accept();
        }
    }

    QTimer m_timer;
};

}  // namespace testing_support
