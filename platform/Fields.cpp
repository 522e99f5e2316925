#include "platform/Fields.h"

#include "platform/Window.h"

namespace platform {

TextField& FindTextField(const Window& window, std::string_view name) {
    return window.control<TextField>(name);
}

}  // namespace platform
