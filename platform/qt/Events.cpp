#include "platform/Toolkit.h"

#include <QKeyEvent>
#include <memory>
#include <utility>

#include "platform/RunTime.h"
#include "platform/qt/Controls.h"
#include "platform/qt/QtText.h"

namespace platform {

namespace {

class KeyDownFilter final : public QObject {
public:
    KeyDownFilter(TextField& field, KeyDownHandler handler)
        : QObject(&field), m_field(field), m_handler(std::move(handler)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &m_field || event->type() != QEvent::KeyPress) {
            return false;
        }
        return m_handler(m_field, toStdString(static_cast<QKeyEvent*>(event)->text()));
    }

private:
    TextField& m_field;
    KeyDownHandler m_handler;
};

}  // namespace

void ListenForKeys(TextField& field, KeyDownHandler handler) {
    field.installEventFilter(new KeyDownFilter(field, std::move(handler)));
}

void ListenForPresses(PushButton& button, ActionHandler handler) {
    // An accessibility press lands as a click a moment after it was made: the press goes in
    // first, doing nothing, and one that began behind a box stays dropped even when the box is
    // gone by the time its click lands.
    auto pressedBehindBox = std::make_shared<bool>(false);
    QObject::connect(&button, &QPushButton::pressed, &button,
                     [pressedBehindBox] { *pressedBehindBox = !EnterGame([] {}); });
    QObject::connect(&button, &QPushButton::clicked, &button,
                     [&button, pressedBehindBox, handler = std::move(handler)] {
                         if (!std::exchange(*pressedBehindBox, false)) {
                             handler(button);
                         }
                     });
}

}  // namespace platform
