#include "platform/Messages.h"

#include "platform/Toolkit.h"

namespace platform {

namespace {

int& openBoxes() {
    static int count = 0;
    return count;
}

class OpenBox {
public:
    OpenBox() { ++openBoxes(); }
    ~OpenBox() { --openBoxes(); }
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;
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
    const OpenBox open;
    ShowMessageBox(text, kind);
}

void ShowMessage(const std::string& text) {
    PresentMessage(text, MessageKind::Information);
}

bool IsMessageBoxOpen() {
    return openBoxes() > 0;
}

}  // namespace platform
