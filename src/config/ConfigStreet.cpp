#include "config/ConfigStreet.h"

#include <cstdio>

namespace {

int64_t secondOfDayIn(const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return 0;
    const size_t afterDate = text.find_last_of(" T", colon);
    int hours = 0, minutes = 0, seconds = 0;
    std::sscanf(text.c_str() + (afterDate == std::string::npos ? 0 : afterDate + 1), "%2d:%2d:%2d", &hours, &minutes,
                &seconds);
    return hours * 3600 + minutes * 60 + seconds;
}

}  // namespace

bool ConfigGameStreetCustomerCatch::comesAt(int64_t secondOfDay) const {
    const int64_t start = secondOfDayIn(time_start);
    const int64_t end = secondOfDayIn(time_end);
    if (start > end) return secondOfDay >= start || secondOfDay <= end;
    return secondOfDay >= start && secondOfDay <= end;
}
