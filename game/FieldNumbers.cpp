/*
 * Reads whole numbers from text fields and writes them back through the platform's conversions,
 * and adds levels without wrapping round.
 */
#include "game/FieldNumbers.h"

#include <algorithm>
#include <limits>

#include "platform/Fields.h"
#include "platform/Numbers.h"

namespace game {

std::int32_t ReadFieldNumber(const platform::TextField& field) {
    return platform::DoubleToInteger(platform::TextToDouble(platform::GetFieldText(field)));
}

void WriteFieldNumber(platform::TextField& field, std::int32_t value) {
    platform::SetFieldText(field, platform::IntegerToText(value));
}

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    using Limits = std::numeric_limits<std::int32_t>;
    // The sum of two 32-bit values always fits in 64 bits; 2147483647 + 1 is then clamped back to
    // 2147483647.
    const std::int64_t sum = std::int64_t{a} + std::int64_t{b};
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

}  // namespace game
