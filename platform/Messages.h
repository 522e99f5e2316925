#pragma once

#include <string>

namespace platform {

enum class MessageKind { Information, Error };

// Where message boxes go. The default presenter shows a modal box and returns once the
// player dismisses it; tests install a recorder instead.
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    virtual void present(const std::string& text, MessageKind kind) = 0;
};

// Installs a presenter (nullptr restores the modal box) and returns the one it replaces.
MessagePresenter* SetMessagePresenter(MessagePresenter* presenter);

// Shows the text as plain text; a carriage return breaks the line.
void ShowMessage(const std::string& text);

void PresentMessage(const std::string& text, MessageKind kind);

// True while a real modal box is on screen. A toolkit's modality holds back the mouse and the
// keyboard only; other input paths (accessibility actions) must ask this.
bool IsMessageBoxOpen();

}  // namespace platform
