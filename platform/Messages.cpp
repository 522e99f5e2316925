#include "platform/Messages.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/Identity.h"
#include "platform/QtText.h"

namespace platform {

namespace {

class ModalMessageBox final : public MessagePresenter {
public:
    void present(const std::string& text, MessageKind kind) override {
        QMessageBox box(QApplication::activeWindow());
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
};

MessagePresenter*& installed() {
    static MessagePresenter* presenter = nullptr;
    return presenter;
}

}  // namespace

MessagePresenter* SetMessagePresenter(MessagePresenter* presenter) {
    MessagePresenter* previous = installed();
    installed() = presenter;
    return previous;
}

void PresentMessage(const std::string& text, MessageKind kind) {
    if (MessagePresenter* presenter = installed()) {
        presenter->present(text, kind);
        return;
    }
    ModalMessageBox box;
    box.present(text, kind);
}

void ShowMessage(const std::string& text) {
    PresentMessage(text, MessageKind::Information);
}

}  // namespace platform
