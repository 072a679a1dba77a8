/*
 * Checks the calendar arithmetic of DateTime first, then the clocks built on it. FakeClock is
 * driven by hand and stays in UTC, so its results are exact; SystemClock reads the real time and
 * the process's time zone, so its tests set a zone before asking it anything. Clock holds one
 * installed clock for the whole process, which the facade test puts in and takes out again.
 */
#include "platform/clock/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <vector>

#include "platform/clock/DateTime.h"
#include "platform/clock/FakeClock.h"
#include "platform/clock/SystemClock.h"
#include "tests/platform/clock/DateTimePrinter.h"
#include "tests/platform/clock/ScopedTimeZone.h"

namespace bt {
namespace {

// UTC offsets are in seconds, positive east of Greenwich, so UTC+8 is 8 * kHour.
constexpr int32_t kHour = 3600;
// Ticks from 1 January of year 1 to 1 January 1970: 719,162 days of 864,000,000,000 ticks, at ten
// million ticks a second.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// Fills the fields without checking them, which lets the validity test build dates that do not
// exist. The fraction is in ticks, 0 to 9,999,999 within a second.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
            int32_t fraction = 0, int32_t offset = 0) {
    return {year, month, day, hour, minute, second, fraction, offset};
}

TEST(ClockCalendar, KnownTickCounts) {
    // Tick 0 is the first moment of year 1 and kMaxTicks the last tick of year 9999. The rows
    // between sit around leap days, where a wrong century rule would shift the count by a day.
    const std::vector<std::pair<DateTime, int64_t>> cases = {
        {At(1, 1, 1), 0},
        {At(1900, 3, 1), 599'317'056'000'000'000},
        {At(1970, 1, 1), kUnixEpochTicks},
        {At(2000, 3, 1), 630'874'656'000'000'000},
        {At(2024, 2, 29, 23, 59, 59, 9'999'999), 638'448'479'999'999'999},
        {At(9999, 12, 31, 23, 59, 59, 9'999'999), DateTime::kMaxTicks},
    };
    for (const auto& [moment, ticks] : cases) {
        EXPECT_EQ(moment.LocalTicks(), ticks) << testing::PrintToString(moment);
        EXPECT_EQ(DateTime::FromLocalTicks(ticks, 0), moment) << ticks;
    }
}

// Walks the whole calendar a day at a time: every day must follow the one before it.
TEST(ClockCalendar, EveryDayFollowsTheOneBefore) {
    DateTime previous = DateTime::FromLocalTicks(0, 0);
    // Day 0 is already in previous, so counting starts at 1. The loop leaves with days one past
    // the last day's index, which is the number of days in the calendar.
    int64_t days = 1;
    for (; days * DateTime::kTicksPerDay <= DateTime::kMaxTicks; ++days) {
        const DateTime next = DateTime::FromLocalTicks(days * DateTime::kTicksPerDay, 0);
        DateTime expected = previous;
        ++expected.day;
        // IsValid supplies the month lengths here: 30 February 2024 is refused, so the expected
        // day rolls over to 1 March. After 31 December the month reaches 13 and carries into the
        // year.
        if (!expected.IsValid()) {
            expected.day = 1;
            if (++expected.month > 12) {
                expected.month = 1;
                ++expected.year;
            }
        }
        // An assertion that ends the test, since one slip would otherwise be reported again for a
        // great many later days.
        ASSERT_EQ(next, expected);
        ASSERT_EQ(next.LocalTicks(), days * DateTime::kTicksPerDay);
        previous = next;
    }
    EXPECT_EQ(previous, At(9999, 12, 31));
    EXPECT_EQ(days, 3'652'059);
}

TEST(ClockCalendar, ValidityOfFields) {
    // 2000 is a leap year because 400 divides it, and 1900 is not. Hour 24 and second 60 are
    // refused, so neither end-of-day midnight nor leap seconds can be written.
    const std::vector<std::pair<DateTime, bool>> cases = {
        {At(2024, 2, 29), true},
        {At(2023, 2, 29), false},
        {At(2000, 2, 29), true},
        {At(1900, 2, 29), false},
        {At(2024, 4, 31), false},
        {At(2024, 12, 31), true},
        {At(2024, 13, 1), false},
        {At(2024, 0, 1), false},
        {At(2024, 1, 0), false},
        {At(0, 1, 1), false},
        {At(10000, 1, 1), false},
        {At(2024, 1, 1, 24), false},
        {At(2024, 1, 1, 0, 60), false},
        {At(2024, 1, 1, 0, 0, 60), false},
        {At(2024, 1, 1, 0, 0, 0, 10'000'000), false},
        {At(2024, 1, 1, -1), false},
    };
    for (const auto& [moment, valid] : cases) {
        EXPECT_EQ(moment.IsValid(), valid) << testing::PrintToString(moment);
    }
}

TEST(ClockCalendar, SecondsBetweenComparesInstants) {
    // The result is the second moment minus the first, taken in UTC: 08:00 at +8 hours is the same
    // instant as 00:00 at offset zero. An earlier second moment therefore gives a negative number.
    EXPECT_EQ(DateTime::SecondsBetween(At(2024, 1, 1, 0), At(2024, 1, 1, 8, 0, 0, 0, 8 * kHour)),
              0);
    EXPECT_EQ(DateTime::SecondsBetween(At(2024, 1, 2), At(2024, 1, 1, 23, 59, 58, 5'000'000)),
              -1.5);
    EXPECT_EQ(DateTime::SecondsBetween(At(2024, 2, 28), At(2024, 3, 1)), 2 * 86'400);
}

TEST(FakeClock, StartsAtNoonOnNewYear2024InUtc) {
    EXPECT_EQ(FakeClock().Now(), At(2024, 1, 1, 12));
}

TEST(FakeClock, AdvanceMovesByExactTicksAndStopsAtTheCalendarEnds) {
    struct Case {
        DateTime start;
        double seconds;
        DateTime expected;
    };
    // 1e-7 s is exactly one tick, so a step back from 1 March 2024 lands on the last tick of 29
    // February. Steps past either end stop at that end, even 1e300 s, and NaN leaves the time
    // alone.
    const std::vector<Case> cases = {
        {At(2024, 1, 1, 12), 1.5, At(2024, 1, 1, 12, 0, 1, 5'000'000)},
        {At(2024, 1, 1, 12), -3600, At(2024, 1, 1, 11)},
        {At(2024, 12, 31, 23, 59, 59), 1, At(2025, 1, 1)},
        {At(2024, 2, 28, 6), 86'400, At(2024, 2, 29, 6)},
        {At(2024, 3, 1), -1e-7, At(2024, 2, 29, 23, 59, 59, 9'999'999)},
        {At(9999, 1, 1), 1e300, At(9999, 12, 31, 23, 59, 59, 9'999'999)},
        {At(1, 1, 1, 1), -7200, At(1, 1, 1)},
        {At(2024, 1, 1), std::numeric_limits<double>::quiet_NaN(), At(2024, 1, 1)},
    };
    for (const auto& c : cases) {
        FakeClock clock(c.start);
        clock.Advance(c.seconds);
        EXPECT_EQ(clock.Now(), c.expected)
            << c.seconds << " s from " << testing::PrintToString(c.start);
    }
}

TEST(FakeClock, SetShowsTheInstantInUtc) {
    FakeClock clock;
    clock.Set(At(2024, 3, 1, 8, 30, 0, 0, 8 * kHour));
    EXPECT_EQ(clock.Now(), At(2024, 3, 1, 0, 30));
    // A refused date throws and must leave the earlier time in place, which the next line checks.
    EXPECT_THROW(clock.Set(At(2023, 2, 29)), std::invalid_argument);
    EXPECT_EQ(clock.Now(), At(2024, 3, 1, 0, 30));
}

TEST(ClockFacade, GivesTheInstalledClock) {
    Clock::Use(nullptr);
    EXPECT_THROW((void)Clock::Current(), std::logic_error);
    const FakeClock clock(At(2030, 5, 6));
    Clock::Use(&clock);
    EXPECT_EQ(Clock::Current().Now(), At(2030, 5, 6));
    // The installed clock is a local of this test, so it is taken out before it goes away.
    Clock::Use(nullptr);
}

TEST(ClockFacade, ToLocalRefusesInstantsOutsideTheCalendar) {
    const FakeClock utc;
    EXPECT_EQ(utc.ToLocal(0), At(1, 1, 1));
    EXPECT_EQ(utc.ToLocal(-1), std::nullopt);
    EXPECT_EQ(utc.ToLocal(DateTime::kMaxTicks + 1), std::nullopt);

    // POSIX zone strings count westwards, so "CST-8" means eight hours ahead of UTC.
    const ScopedTimeZone beijing("CST-8");
    const SystemClock east;
    // ToLocal takes UTC ticks, and the limit applies to the local result. Eight hours before tick
    // 0 is still 00:00 on the first day in this zone, while kMaxTicks plus eight hours falls off
    // the end.
    EXPECT_EQ(east.ToLocal(-8 * kHour * DateTime::kTicksPerSecond),
              At(1, 1, 1, 0, 0, 0, 0, 8 * kHour));
    EXPECT_EQ(east.ToLocal(DateTime::kMaxTicks), std::nullopt);
}

TEST(SystemClock, NowIsTheSystemTimeInTheProcessZone) {
    const ScopedTimeZone beijing("CST-8");
    const DateTime now = SystemClock().Now();
    EXPECT_EQ(now.utcOffset, 8 * kHour);
    const double unixSeconds =
        static_cast<double>(now.UtcTicks() - kUnixEpochTicks) / DateTime::kTicksPerSecond;
    // The five seconds leave room for the time that passes between the two readings and for
    // std::time counting whole seconds.
    EXPECT_LT(std::abs(unixSeconds - static_cast<double>(std::time(nullptr))), 5);
}

TEST(SystemClock, FollowsDaylightSavingTime) {
    // Summer time runs from the second Sunday in March to the first Sunday in November, changing
    // at 02:00 local time.
    const ScopedTimeZone newYork("EST5EDT,M3.2.0,M11.1.0");
    const SystemClock clock;
    EXPECT_EQ(clock.UtcOffsetAt(At(2024, 1, 15, 12).UtcTicks()), -5 * kHour);
    EXPECT_EQ(clock.UtcOffsetAt(At(2024, 7, 15, 12).UtcTicks()), -4 * kHour);
    EXPECT_EQ(clock.InZone(At(2024, 7, 15, 12)).utcOffset, -4 * kHour);
    EXPECT_EQ(clock.InZone(At(2024, 1, 15, 12)).utcOffset, -5 * kHour);
    // 02:30 on 10 March does not exist there and 01:30 on 3 November happens twice.
    for (const DateTime& wall : {At(2024, 3, 10, 2, 30), At(2024, 11, 3, 1, 30)}) {
        // Neither wall time has a single right answer, so either of the zone's two offsets is
        // accepted.
        const int32_t offset = clock.InZone(wall).utcOffset;
        EXPECT_TRUE(offset == -5 * kHour || offset == -4 * kHour) << offset;
    }
    // These two show that InZone reads the fields as local wall time. Taken as UTC, 03:30 on 10
    // March would still be the evening before in New York, at -5 hours.
    EXPECT_EQ(clock.InZone(At(2024, 3, 10, 3, 30)).utcOffset, -4 * kHour);
    EXPECT_EQ(clock.InZone(At(2024, 11, 3, 2, 30)).utcOffset, -5 * kHour);
}

}  // namespace
}  // namespace bt
