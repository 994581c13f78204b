/*
 * Converts between calendar text and a tick count, the one value a DateTime holds. Parsing splits
 * the text into numbers, checks them and adds the ticks of the date to those of the time. Year,
 * month and day are worked out again from the ticks on each call. Sums pass through the clamping
 * constructor, so they stay within years 1 to 9999.
 */
#include "util/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ostream>
#include <vector>

namespace {

constexpr int64_t UnixEpochDay = DateTime::UnixEpochTicks / DateTime::TicksPerDay;

// Shifts the whole days since year 1 so that 1970-01-01 is day 0, as chrono counts. Ticks are at
// least 0, so the division rounds down.
std::chrono::year_month_day calendarDate(int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / DateTime::TicksPerDay - UnixEpochDay));
}

// The numbers between the separators; none when the text holds anything else.
std::vector<unsigned> splitNumbers(std::string_view text, char separator) {
    std::vector<unsigned> numbers;
    const char* const end = text.data() + text.size();
    for (const char* position = text.data();;) {
        const auto [stop, error] = std::from_chars(position, end, numbers.emplace_back());
        // from_chars takes no sign or space for an unsigned number and fails on an empty piece, so
        // "12::30" and "12:" give nothing.
        if (error != std::errc() || (stop != end && *stop != separator)) return {};
        if (stop == end) return numbers;
        position = stop + 1;
    }
}

std::optional<int64_t> parseDate(std::string_view text) {
    const std::vector<unsigned> parts = splitNumbers(text, '-');
    // The bounds come first because chrono keeps month and day in small types, where a large
    // number could turn into a valid one. A month or day of 0 fails later at ok(), as does
    // 2023-02-29.
    if (parts.size() != 3 || parts[0] < 1 || parts[0] > 9999 || parts[1] > 12 || parts[2] > 31) return std::nullopt;
    const auto date = std::chrono::year(parts[0]) / std::chrono::month(parts[1]) / std::chrono::day(parts[2]);
    if (!date.ok()) return std::nullopt;
    return (std::chrono::sys_days(date).time_since_epoch().count() + UnixEpochDay) * DateTime::TicksPerDay;
}

std::optional<int64_t> parseTime(std::string_view text) {
    std::vector<unsigned> parts = splitNumbers(text, ':');
    if (parts.size() == 2) parts.push_back(0);
    if (parts.size() != 3 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
    return (parts[0] * 3600 + parts[1] * 60 + parts[2]) * DateTime::TicksPerSecond;
}

std::optional<int> fieldOf(DateTime time, char letter) {
    switch (letter) {
        case 'y': return time.Year();
        case 'M': return time.Month();
        case 'd': return time.Day();
        case 'H': return time.Hour();
        case 'm': return time.Minute();
        case 's': return time.Second();
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const size_t space = text.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const auto date = parseDate(text.substr(0, space));
    const auto time = parseTime(text.substr(space + 1));
    if (!date || !time) return std::nullopt;
    return DateTime(*date + *time);
}

std::optional<int64_t> DateTime::ParseTimeOfDay(std::string_view text) {
    if (const auto dated = Parse(text)) return dated->TimeOfDay();
    return parseTime(text);
}

int DateTime::Year() const {
    return static_cast<int>(calendarDate(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(calendarDate(_ticks).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(calendarDate(_ticks).day());
}

DateTime DateTime::AddSeconds(double seconds) const {
    // NaN would pass the clamp, and llround has no defined result for it.
    if (std::isnan(seconds)) return *this;
    constexpr auto Limit = static_cast<double>(MaxTicks);
    // Clamping before rounding keeps the sum within 64 bits, as both terms are at most about
    // 3.2e18.
    return _ticks + std::llround(std::clamp(seconds * TicksPerSecond, -Limit, Limit));
}

DateTime DateTime::AddDays(double days) const {
    return AddSeconds(days * (TicksPerDay / TicksPerSecond));
}

double DateTime::SecondsSince(DateTime earlier) const {
    // Subtracting as integers first keeps single ticks, which doubles of the full counts would
    // lose.
    return static_cast<double>(_ticks - earlier._ticks) / TicksPerSecond;
}

std::string DateTime::ToString() const {
    return ToString("yyyy-MM-dd HH:mm:ss");
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // A run of one repeated letter is one field, and its length is the least width: in March
        // "MM" gives "03" and "M" gives "3". Longer values are not cut, so "yy" gives "2024" in
        // that year.
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        const std::optional<int> field = fieldOf(*this, run.front());
        text += field ? fmt::format("{:0{}}", *field, run.size()) : std::string(run);
        pattern.remove_prefix(run.size());
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, DateTime time) {
    return out << time.ToString();
}
