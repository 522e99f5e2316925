#include "platform/Events.h"

#include <utility>

#include "platform/RunTime.h"
#include "platform/Toolkit.h"

namespace platform {

void ConnectEvent(TextField& field, KeyDownHandler handler) {
    ListenForKeys(field, [handler = std::move(handler)](TextField& keyed, const std::string& key) {
        bool swallow = false;
        // A key behind a box is swallowed: the field stays as it was, like every other field
        // behind it.
        return EnterGame([&] { swallow = handler(keyed, key); }) ? swallow : true;
    });
}

void ConnectEvent(PushButton& button, ActionHandler handler) {
    ListenForPresses(button, [handler = std::move(handler)](PushButton& pressed) {
        EnterGame([&] { handler(pressed); });
    });
}

}  // namespace platform
