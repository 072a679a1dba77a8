#pragma once

#include "platform/clock/Clock.h"

namespace bt {

// The real clock: system time on the wall clock of the process time zone (TZ, else the
// system's zone), as it was when the clock was made.
class SystemClock final : public Clock {
  public:
    SystemClock();

    [[nodiscard]] DateTime Now() const override;
    [[nodiscard]] int32_t UtcOffsetAt(int64_t utcTicks) const override;
};

}  // namespace bt
