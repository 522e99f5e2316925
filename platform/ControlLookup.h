#pragma once

// How a window finds a control of a kind. Included by each toolkit's window code only, where its
// control kinds are complete and it instantiates this for each of them: the layers above know
// the kinds by name only.

#include "platform/Window.h"

namespace platform {

template <class Kind>
Kind& Window::control(std::string_view name) const {
    if (auto* found = dynamic_cast<Kind*>(FindControl(name))) {
        return *found;
    }
    throw NilObjectException(std::string(name));
}

}  // namespace platform
