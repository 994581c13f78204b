/*
 * Picks the largest unit that the duration fills, so 90 seconds become "1.5 min", while an empty
 * moment becomes "never".
 */
#include "Timeline.h"

#include <fmt/core.h>

std::string durationText(const Moment& seconds) {
    if (!seconds) return "never";
    if (*seconds < kMinute) return fmt::format("{:.0f} s", *seconds);
    if (*seconds < kHour) return fmt::format("{:.1f} min", *seconds / kMinute);
    if (*seconds < kDay) return fmt::format("{:.1f} h", *seconds / kHour);
    return fmt::format("{:.1f} days", *seconds / kDay);
}
