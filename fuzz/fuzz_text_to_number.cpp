#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/Numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::int32_t number = platform::DoubleToInteger(platform::TextToDouble(text));
    // Whatever was read writes back as a decimal that reads as the same number.
    if (platform::DoubleToInteger(platform::TextToDouble(platform::IntegerToText(number))) !=
        number) {
        std::abort();
    }
    return 0;
}
