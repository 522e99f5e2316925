#pragma once

// What tests ask of whichever toolkit they run on; defined beside each toolkit's test main.

#include <string>

namespace platform {
class Window;
}

namespace testing_support {

// What screen readers were last told of the window without a move of the focus.
std::string lastSaid(const platform::Window& window);

// Runs the event loop for a moment: a quit request holds until its loop ends, and the game takes
// no more input until then. A fresh process would start without it.
void letTheLoopEnd();

}  // namespace testing_support
