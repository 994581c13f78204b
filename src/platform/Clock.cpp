#include "platform/Clock.h"

#include <ctime>
#include <optional>

namespace {

std::optional<DateTime> fixedTime;
// Summed in seconds, so that sixty steps of 1/60 make one second and not sixty rounded tick counts.
long double advancedSeconds = 0;

DateTime systemTime() {
    constexpr int64_t NanosecondsPerTick = 100;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    const int64_t seconds = now.tv_sec + local.tm_gmtoff;
    return DateTime::UnixEpochTicks + seconds * DateTime::TicksPerSecond + now.tv_nsec / NanosecondsPerTick;
}

}  // namespace

DateTime Clock::Now() {
    return (fixedTime ? *fixedTime : systemTime()).AddSeconds(static_cast<double>(advancedSeconds));
}

void Clock::Fix(DateTime time) {
    fixedTime = time;
    advancedSeconds = 0;
}

void Clock::Advance(double seconds) {
    advancedSeconds += seconds;
}

void Clock::UseSystem() {
    fixedTime.reset();
    advancedSeconds = 0;
}
