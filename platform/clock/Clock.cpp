#include "platform/clock/Clock.h"

#include <stdexcept>

namespace bt {
namespace {

const Clock* installed = nullptr;

}  // namespace

std::optional<DateTime> Clock::ToLocal(int64_t utcTicks) const {
    const int32_t offset = UtcOffsetAt(utcTicks);
    const int64_t local = utcTicks + offset * DateTime::kTicksPerSecond;
    if (local < 0 || local > DateTime::kMaxTicks) return std::nullopt;
    return DateTime::FromLocalTicks(local, offset);
}

DateTime Clock::InZone(DateTime wall) const {
    // The offset depends on the instant, which depends on the offset: guess from the wall time
    // read as UTC, then settle on the offset in force at the instant that guess gives.
    const int64_t local = wall.LocalTicks();
    const int32_t guess = UtcOffsetAt(local);
    const int32_t settled = UtcOffsetAt(local - guess * DateTime::kTicksPerSecond);
    const bool consistent = UtcOffsetAt(local - settled * DateTime::kTicksPerSecond) == settled;
    wall.utcOffset = consistent ? settled : guess;
    return wall;
}

void Clock::Use(const Clock* clock) {
    installed = clock;
}

const Clock& Clock::Current() {
    if (installed == nullptr) {
        throw std::logic_error("Clock::Current() used before the engine installed a clock");
    }
    return *installed;
}

}  // namespace bt
