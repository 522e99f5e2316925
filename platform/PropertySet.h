#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct Color {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend bool operator==(const Color&, const Color&) = default;
};

using PropertyValue = std::variant<std::int32_t, bool, Color, std::string>;

struct Property {
    std::string name;
    PropertyValue value;
};

// The design-time properties of a window or a control, applied once, in order.
using PropertySet = std::vector<Property>;

}  // namespace platform
