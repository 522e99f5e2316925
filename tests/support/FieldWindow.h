#pragma once

// A window holding only the text fields a rule needs. It knows its fields by name only, as
// game code does, so the rules' tests see no toolkit.

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/Fields.h"
#include "platform/Window.h"

namespace testing_support {

class FieldWindow : public platform::Window {
public:
    FieldWindow(std::initializer_list<std::pair<std::string, std::string>> fields)
        : platform::Window("FieldWindow") {
        for (const auto& [name, text] : fields) {
            NewControl(platform::ControlKind::TextField, name);
            setText(name, text);
        }
    }

    std::string text(const std::string& name) const {
        return platform::GetFieldText(control<platform::TextField>(name));
    }
    void setText(const std::string& name, const std::string& text) {
        platform::SetFieldText(control<platform::TextField>(name), text);
    }
};

}  // namespace testing_support
