#include <gtest/gtest.h>

#include <limits>

#include "game/FieldNumbers.h"
#include "support/FieldWindow.h"

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(SaturatingAdd, addsExactlyInRangeAndStopsAtTheLimits) {
    const std::tuple<std::int32_t, std::int32_t, std::int32_t> cases[] = {
        {30, 70, 100},        {0, 0, 0},         {-5, 3, -2},      {kMax, 10, kMax},
        {kMax, -1, kMax - 1}, {kMin, -10, kMin}, {kMin, kMax, -1}, {kMax, kMax, kMax},
        {kMin, kMin, kMin},
    };
    for (const auto& [a, b, sum] : cases) {
        EXPECT_EQ(game::SaturatingAdd(a, b), sum) << a << " + " << b;
        EXPECT_EQ(game::SaturatingAdd(b, a), sum) << b << " + " << a;
    }
}

TEST(FieldNumbers, aWrittenNumberReadsBackUnchanged) {
    testing_support::FieldWindow window{{"level", "x"}};
    auto& field = window.control<platform::TextField>("level");
    for (const std::int32_t value : {0, 30, -5, 160, kMax, kMin}) {
        game::WriteFieldNumber(field, value);
        EXPECT_EQ(game::ReadFieldNumber(field), value);
    }
    game::WriteFieldNumber(field, -5);
    EXPECT_EQ(window.text("level"), "-5");
}

}  // namespace
