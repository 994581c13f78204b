/*
 * Checks reading numbers with Chinese unit suffixes and writing them in three styles: with a unit,
 * in scientific form and in groups of four digits. Parsing rounds to a whole number, whereas
 * formatting cuts.
 */
#include "util/UnitText.h"

#include <gtest/gtest.h>

TEST(UnitText, ParsesWholeNumbersAndUnitPrefixes) {
    // 1.23456 times 10,000 is 12345.6, which rounds to 12346. A fraction without a unit, a unit
    // without a number and two units in a row all give 0.
    const std::pair<const char*, int64_t> cases[] = {
        {"", 0},     {" 250 ", 250}, {"1.5万", 15000}, {"2亿", 200'000'000}, {"1.23456万", 12346},
        {"3.7x", 0}, {"万", 0},      {"1.5", 0},       {"1万2亿", 0}};
    for (const auto& [text, value] : cases) EXPECT_EQ(UnitText::parse(text), value) << text;
    EXPECT_EQ(UnitText::parse("3无我"), HugeInt::Pow(10, 200) * 3);
}

TEST(UnitText, FormatsByCuttingDigits) {
    // 19,999 stays at 1.99 and never shows 2.00, and negative values are cut toward zero in the
    // same way.
    const std::tuple<int64_t, const char*, const char*, const char*> cases[] = {
        {0, "0", "0", "0"},
        {-123, "-123", "-123", "-123"},
        {-999, "-999", "-999", "-999"},
        {1234, "1234", "1.23E3", "1234"},
        {9999, "9999", "9.99E3", "9999"},
        {10000, "1.00万", "1.00E4", "1,0000"},
        {12345, "1.23万", "1.23E4", "1,2345"},
        {-12345, "-1.23万", "-1.23E4", "-1,2345"},
        {123456, "12.34万", "1.23E5", "12,3456"},
        {12'345'678, "1234.56万", "1.23E7", "1234,5678"},
        {123'456'789, "1.23亿", "1.23E8", "1,2345,6789"},
        {-19999, "-1.99万", "-1.99E4", "-1,9999"},
        {99'999'999, "9999.99万", "9.99E7", "9999,9999"},
        {100'000'000, "1.00亿", "1.00E8", "1,0000,0000"},
    };
    for (const auto& [value, withUnit, scientific, grouped] : cases) {
        EXPECT_EQ(UnitText::withUnit(value), withUnit);
        EXPECT_EQ(UnitText::scientific(value), scientific);
        EXPECT_EQ(UnitText::grouped(value), grouped);
    }
    EXPECT_EQ(UnitText::withUnit(HugeInt::Pow(10, 200) * 3), "3.00无我");
    // Past the largest unit the text falls back to scientific form.
    EXPECT_EQ(UnitText::withUnit(HugeInt::Pow(10, 204)), "1.00E204");
}
