#pragma once

#include "platform/clock/Clock.h"

namespace bt {

// A settable clock for headless runs and tests. Its zone is UTC+0 at every instant, so runs do
// not depend on the machine's time zone.
class FakeClock final : public Clock {
  public:
    // Starts at 2024-01-01 12:00:00.
    FakeClock();
    // Starts at the instant `start`; throws std::invalid_argument if it is not valid.
    explicit FakeClock(const DateTime& start);

    [[nodiscard]] DateTime Now() const override;
    [[nodiscard]] int32_t UtcOffsetAt(int64_t) const override { return 0; }

    // Moves to the instant `moment` (shown from then on in UTC); throws std::invalid_argument if
    // it is not valid.
    void Set(const DateTime& moment);
    // Moves by `seconds` (negative goes back), stopping at the ends of years 1 to 9999.
    void Advance(double seconds);

  private:
    int64_t ticks_ = 0;  // UTC and wall-clock ticks alike
};

}  // namespace bt
