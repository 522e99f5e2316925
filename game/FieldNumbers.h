#pragma once

#include <cstdint>

namespace platform {
class TextField;
}

namespace game {

// The one way game code reads a value from a field and writes it back.
std::int32_t ReadFieldNumber(const platform::TextField& field);
void WriteFieldNumber(platform::TextField& field, std::int32_t value);

// Levels add up to the 32-bit limits and stop there, so a huge typed-in level never turns
// into a negative one.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);

}  // namespace game
