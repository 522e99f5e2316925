#pragma once

// A window holding only the text fields a rule needs.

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
            auto& field = dynamic_cast<platform::TextField&>(
                NewControl(platform::ControlKind::TextField, name));
            platform::SetFieldText(field, text);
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
