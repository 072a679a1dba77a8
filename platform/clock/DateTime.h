#pragma once

#include <cstdint>

namespace bt {

// A local moment: wall-clock fields to 100 ns plus the UTC offset of the zone they were read in,
// which ties them to one instant. Years 1 to 9999 of the proleptic Gregorian calendar.
struct DateTime {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    // 9999-12-31 23:59:59.9999999, the last wall-clock time the fields can hold.
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int32_t fraction = 0;   // 100 ns ticks into the second, 0 to 9'999'999
    int32_t utcOffset = 0;  // seconds east of UTC of the zone the fields are in

    // Whether the fields name a wall-clock time that exists in the calendar.
    [[nodiscard]] bool IsValid() const;
    // Ticks since 0001-01-01 00:00 on the wall clock; the moment must be valid.
    [[nodiscard]] int64_t LocalTicks() const;
    // Ticks since 0001-01-01 00:00 UTC of the same instant; below 0 for the first hours of year 1
    // in a zone east of UTC.
    [[nodiscard]] int64_t UtcTicks() const { return LocalTicks() - utcOffset * kTicksPerSecond; }

    // The wall-clock time localTicks (0 to kMaxTicks) in a zone utcOffset seconds east of UTC.
    static DateTime FromLocalTicks(int64_t localTicks, int32_t utcOffset);
    // Seconds from `from` to `to` as instants (zone offsets accounted for); negative when `to` is
    // the earlier one.
    static double SecondsBetween(const DateTime& from, const DateTime& to);

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace bt
