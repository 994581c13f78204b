/*
 * Tests a time of day against a visitor's hours; a bound that cannot be parsed counts as 0.
 */
#include "config/ConfigStreet.h"

bool ConfigGameStreetCustomerCatch::comesAt(DateTime time) const {
    const int64_t now = time.TimeOfDay();
    const int64_t start = DateTime::ParseTimeOfDay(time_start).value_or(0);
    const int64_t end = DateTime::ParseTimeOfDay(time_end).value_or(0);
    // From 22:00 to 02:00, 23:00 passes the first test and 01:00 the second.
    if (start > end) return now >= start || now <= end;
    return now >= start && now <= end;
}
