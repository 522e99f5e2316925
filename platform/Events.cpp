#include "platform/Events.h"

#include <QKeyEvent>

#include "platform/Controls.h"
#include "platform/QtText.h"
#include "platform/RunTime.h"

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
    QObject::connect(
        &button, &QPushButton::clicked, &button,
        [&button, handler = std::move(handler)] { InvokeHandler([&] { handler(button); }); });
}

}  // namespace platform
