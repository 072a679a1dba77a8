/*
 * Converts between calendar fields and a count of 100 ns ticks since 0001-01-01 00:00. LocalTicks
 * and FromLocalTicks undo each other through one shared month table and leap-year rule, so a
 * change to either must fit both directions. SecondsBetween works on UtcTicks, which takes the
 * zone offset off LocalTicks, so both moments must pass IsValid first.
 */
#include "platform/clock/DateTime.h"

#include <array>
#include <cassert>

namespace bt {
namespace {

constexpr int kDaysPer400Years = 146'097;
constexpr int kDaysPer100Years = 36'524;
constexpr int kDaysPer4Years = 1'461;
constexpr int kDaysPerYear = 365;

// Days before each month, in common and leap years.
constexpr std::array<std::array<int, 13>, 2> kDaysBeforeMonth = {{
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
}};

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month) {
    const auto& before = kDaysBeforeMonth[IsLeapYear(year)];
    return before[month] - before[month - 1];
}

// Whole days in the years before this one, leap days included: for 2001, 2000 * 365 + 500 - 20 + 5
// = 730485.
int64_t DaysBeforeYear(int year) {
    const int64_t past = year - 1;
    return past * kDaysPerYear + past / 4 - past / 100 + past / 400;
}

}  // namespace

// The month is checked before DaysInMonth uses it as a table index; utcOffset is not checked.
bool DateTime::IsValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
           minute <= 59 && second >= 0 && second <= 59 && fraction >= 0 &&
           fraction < kTicksPerSecond;
}

int64_t DateTime::LocalTicks() const {
    assert(IsValid());
    const int64_t days =
        DaysBeforeYear(year) + kDaysBeforeMonth[IsLeapYear(year)][month - 1] + day - 1;
    const int64_t seconds = ((days * 24 + hour) * 60 + minute) * 60 + second;
    return seconds * kTicksPerSecond + fraction;
}

DateTime DateTime::FromLocalTicks(int64_t localTicks, int32_t utcOffset) {
    assert(localTicks >= 0 && localTicks <= kMaxTicks);
    int days = static_cast<int>(localTicks / kTicksPerDay);
    // Peel whole 400-, 100-, 4- and 1-year cycles; the last year of a 100- or 4-year cycle is
    // one day longer, so a count of 4 there means the final day of that cycle.
    const int cycles400 = days / kDaysPer400Years;
    days %= kDaysPer400Years;
    int cycles100 = days / kDaysPer100Years;
    // 31 December 2000 meets both caps: the 146096 days left give 4 centuries, cut to 3, then 24
    // four-year cycles and 1460 days, which give 4 years, cut to 3. That leaves 365 days, counted
    // from 0, in year 2000.
    if (cycles100 == 4) cycles100 = 3;
    days -= cycles100 * kDaysPer100Years;
    const int cycles4 = days / kDaysPer4Years;
    days %= kDaysPer4Years;
    int years = days / kDaysPerYear;
    if (years == 4) years = 3;
    days -= years * kDaysPerYear;

    DateTime moment;
    moment.year = cycles400 * 400 + cycles100 * 100 + cycles4 * 4 + years + 1;
    const auto& before = kDaysBeforeMonth[IsLeapYear(moment.year)];
    moment.month = 1;
    while (days >= before[moment.month]) ++moment.month;
    moment.day = days - before[moment.month - 1] + 1;

    const int64_t secondOfDay = localTicks % kTicksPerDay / kTicksPerSecond;
    moment.hour = static_cast<int>(secondOfDay / 3600);
    moment.minute = static_cast<int>(secondOfDay / 60 % 60);
    moment.second = static_cast<int>(secondOfDay % 60);
    moment.fraction = static_cast<int32_t>(localTicks % kTicksPerSecond);
    moment.utcOffset = utcOffset;
    return moment;
}

double DateTime::SecondsBetween(const DateTime& from, const DateTime& to) {
    // Subtracting as integers first keeps the difference exact; a double cannot hold every tick
    // count of this size.
    return static_cast<double>(to.UtcTicks() - from.UtcTicks()) / kTicksPerSecond;
}

}  // namespace bt
