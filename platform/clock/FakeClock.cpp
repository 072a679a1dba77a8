#include "platform/clock/FakeClock.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bt {

FakeClock::FakeClock() : FakeClock(DateTime{.year = 2024, .month = 1, .day = 1, .hour = 12}) {}

FakeClock::FakeClock(const DateTime& start) {
    Set(start);
}

DateTime FakeClock::Now() const {
    return DateTime::FromLocalTicks(ticks_, 0);
}

void FakeClock::Set(const DateTime& moment) {
    if (!moment.IsValid())
        throw std::invalid_argument("FakeClock set to a time that does not exist");
    ticks_ = std::clamp<int64_t>(moment.UtcTicks(), 0, DateTime::kMaxTicks);
}

void FakeClock::Advance(double seconds) {
    if (std::isnan(seconds)) return;
    // Clamp in floating point first so the rounding cannot overflow; the step itself is added
    // in integers, which keep 100 ns precision across the whole range.
    const auto limit = static_cast<double>(DateTime::kMaxTicks);
    const int64_t step =
        std::llround(std::clamp(seconds * DateTime::kTicksPerSecond, -limit, limit));
    ticks_ = std::clamp<int64_t>(ticks_ + step, 0, DateTime::kMaxTicks);
}

}  // namespace bt
