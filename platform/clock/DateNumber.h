#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock/Clock.h"
#include "platform/clock/DateTime.h"

namespace bt {

// The 64-bit date number that saves a local moment as "LastTime": ticks of 100 ns since
// 0001-01-01 00:00 of the moment in UTC, with bit 63 set to mark it local (so it is negative).
class DateNumber {
  public:
    DateNumber() = delete;

    // The moment must be valid.
    static int64_t Encode(const DateTime& local);
    // The instant on zone's wall clock; absent for a number that does not mark a local moment or
    // that falls outside years 1 to 9999 there.
    static std::optional<DateTime> Decode(int64_t number, const Clock& zone);
    // Decodes on the wall clock of Clock::Current().
    static std::optional<DateTime> Decode(int64_t number) {
        return Decode(number, Clock::Current());
    }

    // Signed decimal digits.
    static std::string Format(int64_t number);
    // Accepts exactly the form Format writes: an optional '-' and decimal digits, in range.
    static std::optional<int64_t> Parse(std::string_view text);
};

}  // namespace bt
