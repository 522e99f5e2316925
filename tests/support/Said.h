#pragma once

// What screen readers were last told of the window without a move of the focus, as each toolkit
// says it: defined beside each toolkit's test main.

#include <string>

namespace platform {
class Window;
}

namespace testing_support {

std::string lastSaid(const platform::Window& window);

}  // namespace testing_support
