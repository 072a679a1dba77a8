#include "platform/clock/SystemClock.h"

#include <time.h>

namespace bt {
namespace {

// 1970-01-01 00:00 UTC, where time_t counts from.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

}  // namespace

// localtime_r reads the zone settings once per process unless asked to read them again.
SystemClock::SystemClock() {
    tzset();
}

DateTime SystemClock::Now() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const int64_t utc =
        kUnixEpochTicks + now.tv_sec * DateTime::kTicksPerSecond + now.tv_nsec / 100;
    const int32_t offset = UtcOffsetAt(utc);
    return DateTime::FromLocalTicks(utc + offset * DateTime::kTicksPerSecond, offset);
}

int32_t SystemClock::UtcOffsetAt(int64_t utcTicks) const {
    int64_t seconds = (utcTicks - kUnixEpochTicks) / DateTime::kTicksPerSecond;
    if ((utcTicks - kUnixEpochTicks) % DateTime::kTicksPerSecond < 0) --seconds;
    const time_t instant = seconds;
    tm local{};
    if (localtime_r(&instant, &local) == nullptr) return 0;
    return static_cast<int32_t>(local.tm_gmtoff);
}

}  // namespace bt
