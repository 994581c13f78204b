// A local wall-clock time, counted in ticks of 100 ns since 0001-01-01 00:00:00. Saves store the ticks.
#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;
    // The last tick of the year 9999.
    static constexpr int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;
    // 1970-01-01 00:00:00.
    static constexpr int64_t UnixEpochTicks = 719'162 * TicksPerDay;

    constexpr DateTime() = default;
    // Clamps into range, since ticks come from files.
    constexpr DateTime(int64_t ticks) : _ticks(ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks) {}

    // Reads "YYYY-MM-DD HH:MM:SS".
    static std::optional<DateTime> Parse(std::string_view text);
    // Reads "H:MM" or "H:MM:SS", with or without a date before it, as ticks since midnight.
    static std::optional<int64_t> ParseTimeOfDay(std::string_view text);

    constexpr int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(TimeOfDay() / TicksPerHour); }
    int Minute() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    // The midnight at which this day began.
    DateTime Date() const { return _ticks - TimeOfDay(); }
    // Ticks since midnight.
    int64_t TimeOfDay() const { return _ticks % TicksPerDay; }

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    // Negative when `earlier` is in fact later.
    double SecondsSince(DateTime earlier) const;

    // "YYYY-MM-DD HH:MM:SS".
    std::string ToString() const;
    // Replaces yyyy, M, MM, d, dd, H, HH, m, mm, s and ss in the pattern and keeps everything else.
    std::string ToString(std::string_view pattern) const;

    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;
    friend std::ostream& operator<<(std::ostream& out, DateTime time);

private:
    int64_t _ticks = 0;
};
