#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Reads the longest leading decimal number of a text (after white space and any Unicode space
// separator, full-width forms allowed); a text that spells none reads as 0. Independent of the
// locale.
double TextToDouble(std::string_view text);

// Drops the fraction; NaN gives 0 and values beyond the 32-bit range the nearest limit.
std::int32_t DoubleToInteger(double value);

std::string IntegerToText(std::int32_t value);

}  // namespace platform
