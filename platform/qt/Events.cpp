#include "platform/Events.h"

#include <QKeyEvent>
#include <memory>

#include "platform/Messages.h"
#include "platform/RunTime.h"
#include "platform/qt/Controls.h"
#include "platform/qt/QtText.h"

namespace platform {

namespace {

// Qt's modality holds back the mouse and the keyboard, but an accessibility action still
// reaches a control behind an open box. No game handler may start while a box is open: its
// turn would interleave with the one that opened the box. The press is dropped, not queued.
bool mayRunHandler() {
    return !IsMessageBoxOpen();
}

class KeyDownFilter final : public QObject {
public:
    KeyDownFilter(TextField& field, KeyDownHandler handler)
        : QObject(&field), m_field(field), m_handler(std::move(handler)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &m_field || event->type() != QEvent::KeyPress) {
            return false;
        }
        if (!mayRunHandler()) {
            // The field stays as it was, like every other field behind the box.
            return true;
        }
        const std::string key = toStdString(static_cast<QKeyEvent*>(event)->text());
        bool swallow = false;
        InvokeHandler([&] { swallow = m_handler(m_field, key); });
        return swallow;
    }

private:
    TextField& m_field;
    KeyDownHandler m_handler;
};

}  // namespace

void ConnectEvent(TextField& field, KeyDownHandler handler) {
    field.installEventFilter(new KeyDownFilter(field, std::move(handler)));
}

void ConnectEvent(PushButton& button, ActionHandler handler) {
    // An accessibility press lands as a click a moment after it was made: a press that began
    // behind a box stays dropped even when the box is gone by the time it lands.
    auto pressedBehindBox = std::make_shared<bool>(false);
    QObject::connect(&button, &QPushButton::pressed, &button,
                     [pressedBehindBox] { *pressedBehindBox = !mayRunHandler(); });
    QObject::connect(&button, &QPushButton::clicked, &button,
                     [&button, pressedBehindBox, handler = std::move(handler)] {
                         const bool dropped = *pressedBehindBox || !mayRunHandler();
                         *pressedBehindBox = false;
                         if (!dropped) {
                             InvokeHandler([&button, &handler] { handler(button); });
                         }
                     });
}

}  // namespace platform
