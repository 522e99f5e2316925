#pragma once

// How a toolkit makes and finds a control of a kind. Included by each toolkit's window code
// only, where its control kinds are complete and it instantiates the look-up for each of them:
// the layers above know the kinds by name only.

#include <type_traits>

#include "platform/Window.h"

namespace platform {

// The class of the kind: calls make with a null pointer to it, for a toolkit to make a control
// of that class, and gives back what make gives.
template <class Make>
decltype(auto) WithKindClass(ControlKind kind, Make&& make) {
    switch (kind) {
        case ControlKind::ImageWell:
            return make(static_cast<ImageWell*>(nullptr));
        case ControlKind::TextField:
            return make(static_cast<TextField*>(nullptr));
        case ControlKind::Label:
            return make(static_cast<Label*>(nullptr));
        case ControlKind::TextArea:
            return make(static_cast<TextArea*>(nullptr));
        case ControlKind::PushButton:
            return make(static_cast<PushButton*>(nullptr));
        case ControlKind::Separator:
            return make(static_cast<Separator*>(nullptr));
        case ControlKind::TabPanel:
            break;
    }
    return make(static_cast<TabPanel*>(nullptr));
}

// Calls give with the control as the class of its kind.
template <class Give>
decltype(auto) AsItsKind(Control& control, ControlKind kind, Give&& give) {
    return WithKindClass(kind, [&](auto* kindClass) -> decltype(auto) {
        return give(static_cast<std::remove_pointer_t<decltype(kindClass)>&>(control));
    });
}

template <class Kind>
Kind& Window::control(std::string_view name) const {
    if (auto* found = dynamic_cast<Kind*>(FindControl(name))) {
        return *found;
    }
    throw NilObjectException(std::string(name));
}

}  // namespace platform
