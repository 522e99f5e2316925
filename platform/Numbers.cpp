#include "platform/Numbers.h"

#include <QLocale>
#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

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

// Collects the longest prefix that spells sign, digits, fraction and exponent, as ASCII. Bytes
// that are no UTF-8 read as U+FFFD, which ends the number.
std::string numberPrefix(std::string_view text) {
    const QList<uint> codePoints =
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4();
    auto at = std::find_if_not(codePoints.begin(), codePoints.end(), isWhiteSpace);
    std::string ascii;
    for (; at != codePoints.end() && numberCharacter(*at) != '\0'; ++at) {
        ascii.push_back(numberCharacter(*at));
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

}  // namespace

double TextToDouble(std::string_view text) {
    // The prefix is well formed by construction. Beyond a double's range, the "C" locale's
    // reading gives an infinity for a number too large and zero for one too small.
    return QLocale::c().toDouble(QString::fromLatin1(numberPrefix(text)));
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
