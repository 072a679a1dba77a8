#pragma once

#include <cstdint>
#include <optional>

#include "platform/clock/DateTime.h"

namespace bt {

// Tells the current local moment and the UTC offsets of its zone. The engine installs one clock
// for the whole game: the system clock in a window, a fake one when headless.
class Clock {
  public:
    virtual ~Clock() = default;

    [[nodiscard]] virtual DateTime Now() const = 0;
    // Seconds east of UTC of this clock's zone at the instant utcTicks (ticks since 0001-01-01
    // 00:00 UTC).
    [[nodiscard]] virtual int32_t UtcOffsetAt(int64_t utcTicks) const = 0;

    // The instant utcTicks on this clock's wall clock; absent when that falls outside years 1 to
    // 9999.
    [[nodiscard]] std::optional<DateTime> ToLocal(int64_t utcTicks) const;
    // The wall-clock fields of `wall` (its utcOffset ignored) as a moment of this clock's zone. A
    // time skipped or repeated by a daylight-saving change takes one of the offsets around it.
    [[nodiscard]] DateTime InZone(DateTime wall) const;

    // Installs the clock that Current() gives (nullptr removes it); it must outlive its use.
    static void Use(const Clock* clock);
    // Throws std::logic_error when no clock is installed.
    static const Clock& Current();
};

}  // namespace bt
