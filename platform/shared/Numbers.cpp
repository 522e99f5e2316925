#include "platform/Numbers.h"

#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

namespace platform {

namespace {

// What stands for an ASCII character inside a number: Japanese input methods type full-width
// digits, signs and decimal points, and some type U+2212 for a minus in full-width mode.
struct Spelling {
    std::string_view utf8;
    char ascii;
};
constexpr Spelling kWideForms[] = {
    {"０", '0'}, {"１", '1'}, {"２", '2'}, {"３", '3'}, {"４", '4'}, {"５", '5'}, {"６", '6'},
    {"７", '7'}, {"８", '8'}, {"９", '9'}, {"＋", '+'}, {"－", '-'}, {"−", '-'},  {"．", '.'},
};

// The space separators other than ASCII's: a paste from a web page brings no-break and thin
// spaces, and Japanese input methods type the ideographic space.
constexpr std::string_view kWideSpaces[] = {
    "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005",
    "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u202F", "\u205F", "\u3000",
};

// The length in bytes of the space at the front of the text, or 0 when it starts with none.
std::size_t frontSpaceLength(std::string_view text) {
    for (const std::string_view space : kWideSpaces) {
        if (text.starts_with(space)) {
            return space.size();
        }
    }
    return 0;
}

// The ASCII character at the front of the text, in either form; its length in bytes is put in
// `length`. A NUL stands for the end: nothing of a number is ASCII NUL.
char frontCharacter(std::string_view text, std::size_t& length) {
    const auto byte = static_cast<unsigned char>(text.front());
    if (byte < 0x80) {
        length = 1;
        return static_cast<char>(byte);
    }
    for (const Spelling& wide : kWideForms) {
        if (text.starts_with(wide.utf8)) {
            length = wide.utf8.size();
            return wide.ascii;
        }
    }
    length = 1;
    return '\0';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The text as ASCII up to the first character that cannot be part of a number (anything not
// ASCII but the forms above), after leading white space.
std::string asciiFront(std::string_view text) {
    while (!text.empty()) {
        std::size_t length = frontSpaceLength(text);
        if (length == 0 && !isAsciiSpace(frontCharacter(text, length))) {
            break;
        }
        text.remove_prefix(length);
    }
    std::string ascii;
    while (!text.empty()) {
        std::size_t length = 0;
        const char c = frontCharacter(text, length);
        if (c == '\0') {
            break;
        }
        ascii.push_back(c);
        text.remove_prefix(length);
    }
    return ascii;
}

// The length of the longest prefix that spells sign, digits, fraction and exponent.
std::size_t numberLength(std::string_view ascii) {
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
        return 0;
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
    return i;
}

}  // namespace

double TextToDouble(std::string_view text) {
    std::string number = asciiFront(text);
    number.resize(numberLength(number));
    if (number.empty()) {
        return 0.0;
    }
    // Read in the "C" locale whatever the system's is. A number beyond a double's range
    // reads as the largest double of its sign, one too small for it as zero or nearly.
    std::istringstream in(number);
    in.imbue(std::locale::classic());
    double value = 0.0;
    in >> value;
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
