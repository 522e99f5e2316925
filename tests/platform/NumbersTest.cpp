#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>

#include "platform/Numbers.h"

namespace {

using platform::DoubleToInteger;
using platform::IntegerToText;
using platform::TextToDouble;

// The results expected where a number lies beyond the 32-bit range: it stops at the nearer limit
// and does not wrap round.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct FieldCase {
    std::string text;
    std::int32_t number;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FieldCase. The cut to 40 bytes keeps the 10000-digit row from flooding the log.
void PrintTo(const FieldCase& c, std::ostream* out) {
    *out << '"' << c.text.substr(0, 40) << '"';
}

// What a player may type into a value field, and the number the game reads from it.
const FieldCase kFieldCases[] = {
    {"30", 30},
    {"0", 0},
    {"-5", -5},
    {"+7", 7},
    {"", 0},
    {"abc", 0},
    {"HP", 0},
    {"12abc", 12},
    {"   42", 42},
    {"\t\r\n8", 8},
    {"\u3000"
     "9",
     9},  // ideographic space
    // Space separators a paste from a web page brings, before and after the number.
    {"\u00A012", 12},
    {"\u2009 12", 12},
    {"12\u202F", 12},
    {"\u2000\u200A\u205F\u1680-3", -3},
    {"\u00A0", 0},
    {"\u200B12", 0},  // a zero-width space is no space separator
    {"１００", 100},  // full-width digits
    {"－５", -5},     // full-width minus
    {"−５", -5},      // minus sign
    {"–5", 0},        // an en dash is no minus
    {"＋３", 3},
    {"１．９", 1},
    {"3.9", 3},
    {"-3.9", -3},
    {"-0.5", 0},
    {".5", 0},
    {"5.", 5},
    {"99.999", 99},
    {"1e3", 1000},
    {"1E2", 100},
    {"1e", 1},
    {"1e+", 1},
    {"2e-1", 0},
    {"1,000", 1},
    {"--7", 0},
    {"- 7", 0},
    {"0x10", 0},
    {"nan", 0},
    {"NaN", 0},
    {"inf", 0},
    {"-inf", 0},
    {"infinity", 0},
    {"1e400", kMax},
    {"-1e400", kMin},
    {"1e-400", 0},
    {"-1e-400", 0},
    {"0.001e400", kMax},
    {"-000.01e309", kMin},
    {"1000e-330", 0},
    {"0e99999", 0},
    {"1e99999999999999999999", kMax},
    {"2147483647", kMax},
    {"2147483648", kMax},
    {"-2147483648", kMin},
    {"-2147483649", kMin},
    {std::string(400, '9'), kMax},
    {"-" + std::string(400, '9'), kMin},
    {std::string(10000, '1'), kMax},
    {"\xF0\x9F\x98\x80", 0},  // an emoji
    {"\xF0\x9F\x98\x80"
     "5",
     0},
    {"5\xF0\x9F\x98\x80", 5},
    {"\xFF\xFE"
     "3",
     0},              // bytes that are no UTF-8
    {"\xE3\x80", 0},  // a cut-off sequence
    {std::string("4\0"
                 "2",
                 3),
     4},
};

class FieldNumberReading : public ::testing::TestWithParam<FieldCase> {};

// The exponent alone does not settle a row. "-000.01e309" is -1e307, which a double holds and the
// integer limit then stops at kMin, whereas "1000e-330" is 1e-327, too small for a double, and
// gives 0.
TEST_P(FieldNumberReading, readsTheNumberThePlayerMeant) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(DoubleToInteger(TextToDouble(c.text)), c.number) << "text: " << c.text.substr(0, 40);
}

INSTANTIATE_TEST_SUITE_P(Texts, FieldNumberReading, ::testing::ValuesIn(kFieldCases));

// The fraction goes towards zero, so -99.999 gives -99 and not -100. 2147483647.9 is above kMax as
// a double, yet dropping its fraction lands exactly on the limit. NaN compares with nothing and
// needs its own answer, 0.
TEST(DoubleToInteger, dropsTheFractionAndStopsAtTheLimits) {
    const std::pair<double, std::int32_t> cases[] = {
        {99.999, 99},
        {-99.999, -99},
        {0.999999, 0},
        {2147483646.5, 2147483646},
        {2147483647.9, kMax},
        {-2147483648.9, kMin},
        {1e10, kMax},
        {-1e10, kMin},
        {std::numeric_limits<double>::infinity(), kMax},
        {-std::numeric_limits<double>::infinity(), kMin},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::denorm_min(), 0},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(DoubleToInteger(value), expected) << value;
    }
}

TEST(DoubleToInteger, givesEveryRandomAmountFrom0To99) {
    EXPECT_EQ(DoubleToInteger(0.0 * 100.0), 0);
    // The largest double below 1 times 100 rounds to just under 100, so the result stays 99. In
    // the next case 0.7 is stored slightly too small, but the product rounds to exactly 70, so
    // truncation does not give 69.
    EXPECT_EQ(DoubleToInteger(std::nextafter(1.0, 0.0) * 100.0), 99);
    EXPECT_EQ(DoubleToInteger(0.7 * 100.0), 70);
}

TEST(IntegerToText, writesPlainDecimalThatReadsBackUnchanged) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "0"}, {30, "30"}, {-5, "-5"}, {kMax, "2147483647"}, {kMin, "-2147483648"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(IntegerToText(value), text);
        // The way back is exact because a double holds every 32-bit integer without rounding, kMin
        // included.
        EXPECT_EQ(DoubleToInteger(TextToDouble(IntegerToText(value))), value);
    }
}

// How a German system writes numbers, built here so that no installed locale is needed.
class GermanNumbers : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character's value is the group size, so this is the number 3 and not the digit '3'. The
    // last size repeats for all higher groups.
    std::string do_grouping() const override { return "\3"; }
};

// A German system writes 3,9 and groups thousands with dots; a field reads the same there.
TEST(TextToDouble, readsTheSameWhateverLocaleTheSystemHas) {
    // A default-constructed QLocale copies the current default, which makes this the value to
    // restore.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Returns null and changes nothing when the system lacks this locale; the Qt and C++ settings
    // are still German then.
    const char* const cLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // The new locale owns the facet and deletes it, so there is no delete here.
    const std::locale cppBefore =
        std::locale::global(std::locale(std::locale::classic(), new GermanNumbers));
    EXPECT_EQ(DoubleToInteger(TextToDouble("3.9")), 3);
    EXPECT_EQ(DoubleToInteger(TextToDouble("3,9")), 3);
    // This is the telling case: with dots as group separators the text would be 1000. The checks
    // are EXPECT, not ASSERT, so that a miss still reaches the restoring lines below.
    EXPECT_EQ(DoubleToInteger(TextToDouble("1.000")), 1);
    std::locale::global(cppBefore);
    QLocale::setDefault(before);
    if (cLocale != nullptr) {
        std::setlocale(LC_NUMERIC, "C");
    }
}

}  // namespace
