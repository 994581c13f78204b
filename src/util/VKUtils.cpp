/*
 * Formats timer texts, compares dates, builds keys from texts and tests primes. The timer
 * functions treat negative time as zero; those with an hours option share formatSpan for whole
 * seconds, and FormatTime builds on FormatTimeMS. The prime functions share a static ascending
 * table that grows on demand and stays filled between calls.
 */
#include "util/VKUtils.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr int64_t SecondsPerMinute = 60;
constexpr int64_t SecondsPerHour = 3600;
constexpr int64_t SecondsPerDay = 86400;

struct UnitWords {
    std::string_view hours, minutes, seconds;
};

std::string formatSpan(int64_t total, bool alwaysHours, bool alwaysMinutes, UnitWords words) {
    // 90,000 seconds lose a whole day and become 3,600, one hour.
    total = std::max<int64_t>(total, 0) % SecondsPerDay;
    const bool withHours = alwaysHours || total >= SecondsPerHour;
    std::string text;
    if (withHours) text += fmt::format("{:02}{}:", total / SecondsPerHour, words.hours);
    // Hours bring the minutes with them, so 3,605 reads 01:00:05 and not 01:05.
    if (withHours || alwaysMinutes || total >= SecondsPerMinute) {
        text += fmt::format("{:02}{}:", total % SecondsPerHour / SecondsPerMinute, words.minutes);
    }
    return text + fmt::format("{:02}{}", total % SecondsPerMinute, words.seconds);
}

}  // namespace

bool VKUtils::NewDayDateTime(DateTime startTime, DateTime endTime) {
    return startTime.Date() != endTime.Date();
}

std::string VKUtils::FormatTimeHours(float seconds, bool alwaysHours) {
    if (seconds >= 1) return FormatTimeHours(HugeInt::FromDouble(seconds).ToInt64(), alwaysHours, true);
    // NaN fails both comparisons and reads 0.00; 0.999 rounds up to 1.00.
    return fmt::format("{:.2f}", seconds > 0 ? seconds : 0.0f);
}

std::string VKUtils::FormatTimeHours(int64_t seconds, bool alwaysHours, bool alwaysMinutes) {
    return formatSpan(seconds, alwaysHours, alwaysMinutes, {});
}

std::string VKUtils::FormatTimeHoursOnWord(int64_t seconds, bool alwaysHours, bool alwaysMinutes) {
    return formatSpan(seconds, alwaysHours, alwaysMinutes, {"小时", "分钟", "秒"});
}

std::string VKUtils::FormatTimeMS(int64_t seconds, bool awaysM) {
    seconds = std::max<int64_t>(seconds, 0);
    if (seconds < SecondsPerMinute && !awaysM) return fmt::format("{:02}", seconds);
    return fmt::format("{:02}:{:02}", seconds / SecondsPerMinute, seconds % SecondsPerMinute);
}

std::string VKUtils::FormatTime(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    return fmt::format("{:02}:{}", seconds / SecondsPerHour, FormatTimeMS(seconds % SecondsPerHour, true));
}

std::string VKUtils::StringKeyCode(const std::vector<std::string>& texts) {
    // Sorting a copy leaves the caller's order alone and gives the same texts in another order the
    // same key.
    listString = texts;
    std::ranges::sort(listString);
    std::string joined;
    for (const std::string& text : listString) joined += text;
    return joined;
}

bool VKUtils::isPrimeNumber(int64_t value) {
    if (value < 2) return false;
    initPrimeNumber(value);
    return isPrimeNumberEx(value);
}

void VKUtils::initPrimeNumber(int64_t value) {
    if (maxPrimeNumber == 0) {
        listPrimeNumber = {2, 3, 5, 7, 11, 13};
        maxPrimeNumber = 13;
    }
    while (maxPrimeNumber < value) {
        // Each candidate is tested against the primes below it, so the table must grow without
        // skipping a number.
        if (isPrimeNumberEx(++maxPrimeNumber)) listPrimeNumber.push_back(maxPrimeNumber);
    }
}

// Relies on the table reaching the square root of the value; with an empty table every value
// passes. For 25 the loop gets as far as 5, since 5 * 5 is not above 25, and finds the divisor.
bool VKUtils::isPrimeNumberEx(int64_t value) {
    for (const int64_t prime : listPrimeNumber) {
        // A composite number has a factor no greater than its square root.
        if (prime * prime > value) return true;
        if (value % prime == 0) return false;
    }
    return true;
}
