/*
 * Pins the exact arithmetic of HugeInt and HugeDecimal and the clamping of the saturating helpers.
 * Integers travel from text through division and powers to native types; decimals start from
 * doubles, powers and roots. Two habits run through the cases: results are cut toward zero, not
 * rounded, and input that has no answer gives zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "util/HugeDecimal.h"
#include "util/Saturating.h"

// TryParse and Parse get the same texts: where the first yields an empty result, the second yields
// 0. A sign and leading zeros are accepted, so "+010" is 10 and not octal 8.
TEST(HugeInt, ParsesOnlyPlainIntegers) {
    const std::string big = "-123456789012345678901234567890";
    EXPECT_EQ(HugeInt::Parse(big).ToString(), big);
    EXPECT_EQ(HugeInt::TryParse("+010"), HugeInt(10));
    for (const char* text : {"", "-", " 1", "1 2", "1.5", "1e3", "0x10", "--1", "12万"}) {
        EXPECT_FALSE(HugeInt::TryParse(text)) << text;
        EXPECT_EQ(HugeInt::Parse(text), 0) << text;
    }
}

TEST(HugeInt, DividesTowardZeroAndSurvivesZero) {
    EXPECT_EQ(HugeInt(-7) / 2, -3);
    EXPECT_EQ(HugeInt(-7) % 2, -1);
    EXPECT_EQ(HugeInt(7) / 0, 0);
    // 10^30 squared is 10^60, divided by 10^58 is 100, and 100 % 7 is 2, so the compound operators
    // are checked on a value far beyond 64 bits.
    HugeInt value = HugeInt::Pow(10, 30);
    value *= value;
    value /= HugeInt::Pow(10, 58);
    value %= 7;
    EXPECT_EQ(value, 2);
}

TEST(HugeInt, ConvertsAtTheEndsOfTheRange) {
    // Values outside int64_t stop at the nearer end instead of wrapping.
    EXPECT_EQ(HugeInt(UINT64_MAX).ToInt64(), INT64_MAX);
    EXPECT_EQ((HugeInt(INT64_MIN) - 1).ToInt64(), INT64_MIN);
    EXPECT_EQ(HugeInt(-12345).ToDouble(), -12345.0);
    EXPECT_EQ(HugeInt::Pow(10, 400).ToDouble(), INFINITY);
    EXPECT_EQ(HugeInt::FromDouble(-2.9), -2);
    EXPECT_EQ(HugeInt::FromDouble(NAN), 0);
    EXPECT_EQ(HugeInt::FromDouble(INFINITY), 0);
}

TEST(HugeDecimal, TakesSeventeenDigitsOfADouble) {
    // The double nearest to 1.15 lies just below it, which the seventeenth digit shows. 1.2 needs
    // no such digit, because its trailing zeros are dropped.
    const std::pair<double, const char*> cases[] = {{1.15, "1.1499999999999999"},
                                                    {1.1, "1.1000000000000001"},
                                                    {1.2, "1.2"},
                                                    {2, "2"},
                                                    {-0.03125, "-0.03125"},
                                                    {1500, "1500"},
                                                    {0, "0"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(HugeDecimal(value).ToString(), text);
}

TEST(HugeDecimal, PowersAreExactAndTruncated) {
    const int prices[] = {20, 22, 26, 30};
    for (unsigned level = 0; level < 4; ++level) {
        // Level 1 gives 20 * 1.1499999999999999, just under 23, so the whole part is 22. An exact
        // 1.15 would give 23.
        EXPECT_EQ((HugeDecimal(20) * HugeDecimal::Pow(HugeDecimal(1.15), level)).WholePart(), prices[level]);
    }
}

TEST(HugeDecimal, RootsNeverRoundUp) {
    const HugeInt root = HugeInt::Pow(10, 40) + 7;
    const HugeInt cube = HugeInt::Pow(root, 3);
    EXPECT_EQ(HugeDecimal::NthRoot(cube, 3, 0).WholePart(), root);
    // One less than a perfect cube must fall to the next lower root, even at 41 digits, where a
    // double could not tell the two apart.
    EXPECT_EQ(HugeDecimal::NthRoot(cube - 1, 3, 0).WholePart(), root - 1);
    EXPECT_EQ(HugeDecimal::NthRoot(HugeDecimal::Parse("2"), 2, 6).ToString(), "1.414213");
    EXPECT_EQ(HugeDecimal::NthRoot(HugeDecimal(6.25), 2, 3).ToString(), "2.5");
}

TEST(Saturating, StopsAtTheNearerEnd) {
    EXPECT_EQ(saturatingAdd(INT64_MAX, 1), INT64_MAX);
    EXPECT_EQ(saturatingAdd(INT64_MIN, -1), INT64_MIN);
    // The true result, 2^63, is one more than INT64_MAX can hold.
    EXPECT_EQ(saturatingSub(0, INT64_MIN), INT64_MAX);
    EXPECT_EQ(saturatingSub(INT64_MIN, 1), INT64_MIN);
    EXPECT_EQ(saturatingMul(INT64_MIN, -1), INT64_MAX);
    EXPECT_EQ(saturatingMul(INT64_MAX, -2), INT64_MIN);
    EXPECT_EQ(saturatingMul(-3, 4), -12);
}
