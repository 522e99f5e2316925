#pragma once

#include <functional>
#include <string>

namespace platform {

class TextField;
class PushButton;

// Called with the field and the key's text; true swallows the key.
using KeyDownHandler = std::function<bool(TextField&, const std::string& key)>;
using ActionHandler = std::function<void(PushButton&)>;

// Each handler runs as the player's input, through EnterGame (RunTime.h): never behind an open box.
void ConnectEvent(TextField& field, KeyDownHandler handler);
void ConnectEvent(PushButton& button, ActionHandler handler);

}  // namespace platform
