// A held key acts once.
//
// Qt marks a key's repeats (QKeyEvent::isAutoRepeat) by looking in the X event queue for the
// press that comes with each repeated release. On a loaded machine that press may not have
// arrived yet, and the repeat reaches the widget as a fresh release and press. The X server
// gives both the same time, which no real pair of a release and a new press has: that tells
// them apart, once the release has been seen.

#include "platform/qt/HeldKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <map>

namespace platform {

namespace {

bool actsOnPress(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space ||
           key == Qt::Key_Escape;
}

// Fields go on taking a held key's repeats: a held space types spaces.
bool pressesOrDismisses(QObject* receiver) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    return widget != nullptr && (qobject_cast<QAbstractButton*>(widget) != nullptr ||
                                 qobject_cast<QDialog*>(widget->window()) != nullptr);
}

class HeldKeyFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!actsOnPress(key->key())) {
            return false;
        }
        if (event->type() == QEvent::KeyRelease) {
            if (!key->isAutoRepeat()) {
                m_released[key->key()] = key->timestamp();
            }
            return false;
        }
        const auto released = m_released.find(key->key());
        // Events made by a program rather than a keyboard carry no time.
        const bool pairedWithRelease = key->timestamp() != 0 && released != m_released.end() &&
                                       released->second == key->timestamp();
        return (key->isAutoRepeat() || pairedWithRelease) && pressesOrDismisses(receiver);
    }

private:
    std::map<int, quint64> m_released;
};

}  // namespace

void IgnoreHeldKeys() {
    static HeldKeyFilter* filter = nullptr;
    if (filter != nullptr || qApp == nullptr) {
        return;
    }
    filter = new HeldKeyFilter(qApp);
    qApp->installEventFilter(filter);
    QObject::connect(filter, &QObject::destroyed, [] { filter = nullptr; });
}

}  // namespace platform
