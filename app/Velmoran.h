#pragma once

#include <string_view>

#include "platform/Application.h"

namespace app {

// What task bars, message boxes and the desktop entry call the game.
inline constexpr std::string_view kApplicationName = "勇者救出大作戦";
// The command, and the name of the game's files.
inline constexpr std::string_view kProgramName = "velmoran";

// The application object. It handles no application events and installs no menu handler.
class Velmoran : public platform::Application {
public:
    void Constructor() {}
};

}  // namespace app
