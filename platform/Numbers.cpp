#include "platform/Numbers.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace platform {

namespace {

// Decodes the code point at text[pos] and moves pos past it. A malformed sequence yields
// U+FFFD and moves one byte, so the scan always ends.
char32_t nextCodePoint(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return 0xFFFD;
    }
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[pos + k]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    pos += length;
    return cp;
}

bool isWhiteSpace(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x3000;
}

// What a code point stands for inside a number: Japanese input methods type full-width
// digits, signs and decimal points, which mean the same as their ASCII forms.
char numberCharacter(char32_t c) {
    if (c < 0x80) {
        return static_cast<char>(c);
    }
    if (c >= 0xFF10 && c <= 0xFF19) {
        return static_cast<char>('0' + (c - 0xFF10));
    }
    switch (c) {
        case 0xFF0B:
            return '+';
        case 0xFF0D:  // full-width hyphen-minus
        case 0x2212:  // minus sign, typed by some input methods in full-width mode
            return '-';
        case 0xFF0E:
            return '.';
        default:
            return '\0';
    }
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Collects the longest prefix that spells sign, digits, fraction and exponent, as ASCII.
std::string numberPrefix(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        if (!isWhiteSpace(nextCodePoint(text, next))) {
            break;
        }
        pos = next;
    }

    std::string ascii;
    while (pos < text.size()) {
        const char c = numberCharacter(nextCodePoint(text, pos));
        if (c == '\0') {
            break;
        }
        ascii.push_back(c);
    }

    std::size_t i = 0;
    if (i < ascii.size() && (ascii[i] == '+' || ascii[i] == '-')) {
        ++i;
    }
    std::size_t mantissaDigits = 0;
    for (; i < ascii.size() && isDigit(ascii[i]); ++i) {
        ++mantissaDigits;
    }
    if (i < ascii.size() && ascii[i] == '.') {
        std::size_t j = i + 1;
        std::size_t fractionDigits = 0;
        for (; j < ascii.size() && isDigit(ascii[j]); ++j) {
            ++fractionDigits;
        }
        if (mantissaDigits + fractionDigits > 0) {
            mantissaDigits += fractionDigits;
            i = j;
        }
    }
    if (mantissaDigits == 0) {
        return {};
    }
    if (i < ascii.size() && (ascii[i] == 'e' || ascii[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < ascii.size() && (ascii[j] == '+' || ascii[j] == '-')) {
            ++j;
        }
        const std::size_t exponentStart = j;
        while (j < ascii.size() && isDigit(ascii[j])) {
            ++j;
        }
        if (j > exponentStart) {
            i = j;
        }
    }
    ascii.resize(i);
    return ascii;
}

// Whether a well-formed number too far from 1 for a double is too large rather than too small:
// its decimal order of magnitude, digits before the point plus exponent, is positive.
bool overflows(std::string_view number) {
    std::size_t i = number.find_first_not_of("+-");
    long long order = 0;
    while (i < number.size() && number[i] == '0') {
        ++i;
    }
    for (; i < number.size() && isDigit(number[i]); ++i) {
        ++order;
    }
    if (order == 0 && i < number.size() && number[i] == '.') {
        for (++i; i < number.size() && number[i] == '0'; ++i) {
            --order;
        }
    }
    const std::size_t e = number.find_first_of("eE");
    if (e == std::string_view::npos) {
        return order > 0;
    }
    const bool negative = number[e + 1] == '-';
    long long exponent = 0;
    for (std::size_t j = number.find_first_not_of("+-", e + 1); j < number.size(); ++j) {
        exponent = std::min(exponent * 10 + (number[j] - '0'), 1'000'000'000LL);
    }
    return order + (negative ? -exponent : exponent) > 0;
}

}  // namespace

double TextToDouble(std::string_view text) {
    const std::string prefix = numberPrefix(text);
    // The prefix is well formed by construction; the parser only refuses a leading plus.
    const std::string_view number =
        !prefix.empty() && prefix.front() == '+' ? std::string_view(prefix).substr(1) : prefix;
    if (number.empty()) {
        return 0.0;
    }
    double value = 0.0;
#if defined(__cpp_lib_to_chars)
    const bool outOfRange =
        std::from_chars(number.data(), number.data() + number.size(), value).ec ==
        std::errc::result_out_of_range;
#else
    // The browser build's C++ library reads no floating point with from_chars. strtod reads
    // the same in the "C" locale, which that build never leaves; the number ends the prefix,
    // so it is terminated.
    errno = 0;
    value = std::strtod(number.data(), nullptr);
    const bool outOfRange = errno == ERANGE;
#endif
    if (outOfRange) {
        const double magnitude = overflows(number) ? std::numeric_limits<double>::infinity() : 0.0;
        return number.front() == '-' ? -magnitude : magnitude;
    }
    return value;
}

std::int32_t DoubleToInteger(double value) {
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(highest)) {
        return highest;
    }
    if (value <= static_cast<double>(lowest)) {
        return lowest;
    }
    return static_cast<std::int32_t>(value);
}

std::string IntegerToText(std::int32_t value) {
    return std::to_string(value);
}

}  // namespace platform
