/*
 * Checks date arithmetic in ticks, strict parsing, the comparison of dates and the timer texts.
 * Most cases go through at(), which turns a readable time into a DateTime, and compare the outcome
 * as ticks or as text.
 */
#include <gtest/gtest.h>

#include "util/VKUtils.h"

namespace {

// An unreadable literal makes value() throw, so a typo fails the test instead of comparing a wrong
// time.
DateTime at(const char* text) {
    return DateTime::Parse(text).value();
}

}  // namespace

TEST(DateTime, CountsTicksFromTheYearOne) {
    // There are 10,000,000 ticks in a second, hence 864,000,000,000 in a day, and 719,162 days lie
    // before 1970.
    EXPECT_EQ(at("1970-01-01 00:00:00").Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(at("2024-02-28 23:59:59").AddSeconds(2).ToString(), "2024-02-29 00:00:01");
    EXPECT_EQ(at("2024-03-05 07:08:09").ToString("时间:yyyy-M-d HH:mm:ss"), "时间:2024-3-5 07:08:09");
    EXPECT_EQ(at("2024-01-01 00:00:00").SecondsSince(at("2024-01-01 00:01:00")), -60);
}

TEST(DateTime, StaysInRange) {
    EXPECT_EQ(DateTime(-5).ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime(INT64_MAX).ToString(), "9999-12-31 23:59:59");
    // The sum is far beyond what int64_t holds, so it has to be limited before it becomes a tick
    // count.
    EXPECT_EQ(at("2024-01-01 00:00:00").AddSeconds(1e300).Ticks(), DateTime::MaxTicks);
}

TEST(DateTime, RefusesTimesThatDoNotExist) {
    // 2023 has no 29 February, and month 257 would pass as 1 if it were cut to a byte. Text left
    // over after the seconds is refused as well.
    for (const char* text : {"", "2024-01-01", "2023-02-29 00:00:00", "2024-257-01 00:00:00", "2024-01-01 24:00:00",
                             "2024-01-01 00:00:00x", "0000-01-01 00:00:00", "2024-01-01 00:00:"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, ReadsATimeOfDayWithOrWithoutADate) {
    const int64_t expected = 6 * DateTime::TicksPerHour + 30 * DateTime::TicksPerMinute;
    for (const char* text : {"6:30", "06:30:00", "2020-05-01 06:30:00"}) {
        EXPECT_EQ(DateTime::ParseTimeOfDay(text), expected) << text;
    }
    EXPECT_FALSE(DateTime::ParseTimeOfDay("noon"));
}

TEST(VKUtils, ANewDayIsAnyOtherDate) {
    const DateTime evening = at("2024-05-01 23:59:00");
    // Only the date counts: an earlier time on the same day is no new day, yet an earlier date is
    // one, and so is the same day and month of another year.
    EXPECT_FALSE(VKUtils::NewDayDateTime(evening, at("2024-05-01 00:00:00")));
    for (const char* other : {"2024-05-02 00:01:00", "2025-05-01 23:59:00", "2024-04-30 23:59:00"}) {
        EXPECT_TRUE(VKUtils::NewDayDateTime(evening, at(other))) << other;
    }
}

TEST(VKUtils, FormatsTimers) {
    // Fractions of a second are cut, so 59.9 shows 59. 90,000 seconds are 25 hours:
    // FormatTimeHours drops the full day and shows 01, while FormatTime keeps 25. FormatTimeMS
    // lets minutes run past 59, so 3725 is 62 * 60 + 5.
    const std::pair<std::string, const char*> cases[] = {
        {VKUtils::FormatTimeHours(0.5f, false), "0.50"},
        {VKUtils::FormatTimeHours(-3.0f, true), "0.00"},
        {VKUtils::FormatTimeHours(59.9f, false), "00:59"},
        {VKUtils::FormatTimeHours(59.9f, true), "00:00:59"},
        {VKUtils::FormatTimeHours(3600, false, false), "01:00:00"},
        {VKUtils::FormatTimeHours(5, false, false), "05"},
        {VKUtils::FormatTimeHours(5, false, true), "00:05"},
        {VKUtils::FormatTimeHours(90'000, false, false), "01:00:00"},
        {VKUtils::FormatTimeHoursOnWord(125, false, false), "02分钟:05秒"},
        {VKUtils::FormatTimeHoursOnWord(5, true, false), "00小时:00分钟:05秒"},
        {VKUtils::FormatTime(90'000), "25:00:00"},
        {VKUtils::FormatTimeMS(3725, false), "62:05"},
        {VKUtils::FormatTimeMS(5, false), "05"},
        {VKUtils::FormatTimeMS(5, true), "00:05"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}
