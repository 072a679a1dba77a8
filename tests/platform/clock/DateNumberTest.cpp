/*
 * Checks how a moment becomes a signed 64-bit number, how that number becomes decimal text, and
 * both ways back. Encode keeps the UTC tick count with bit 63 set and drops the offset, so Decode
 * needs a clock to supply one. The tests pin known numbers, take moments through Encode, Format,
 * Parse and Decode, then try the calendar's first day and input that must give nothing.
 */
#include "platform/clock/DateNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/clock/FakeClock.h"
#include "platform/clock/SystemClock.h"
#include "tests/platform/clock/DateTimePrinter.h"
#include "tests/platform/clock/ScopedTimeZone.h"

namespace bt {
namespace {

constexpr int32_t kHour = 3600;
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// `fraction` counts ticks, up to 9'999'999 in a second; `offset` is in seconds, positive east of
// UTC.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
            int32_t fraction = 0, int32_t offset = 0) {
    return {year, month, day, hour, minute, second, fraction, offset};
}

TEST(DateNumber, KnownNumbers) {
    // A tick is a ten-millionth of a second: 1970 begins 621'355'968'000'000'000 ticks after year
    // 1, and kMin plus that is the second number.
    const std::vector<std::pair<DateTime, int64_t>> cases = {
        // Bit 63 alone: tick 0 of a local moment.
        {At(1, 1, 1), kMin},
        {At(1970, 1, 1), -8'602'016'068'854'775'808},
        {At(2024, 1, 1), -8'584'975'396'854'775'808},
        // The same instant seen from UTC+8 gives the same number.
        {At(2024, 1, 1, 8, 0, 0, 0, 8 * kHour), -8'584'975'396'854'775'808},
        {At(2024, 3, 5, 21, 7, 3), -8'584'919'340'624'775'808},
        {At(9999, 12, 31, 23, 59, 59, 9'999'999), -6'067'993'060'854'775'809},
    };
    for (const auto& [moment, number] : cases) {
        EXPECT_EQ(DateNumber::Encode(moment), number) << testing::PrintToString(moment);
    }
}

TEST(DateNumber, DecodesToTheSameInstantOnTheZonesWallClock) {
    // The first moment is on 2 January because New York, behind UTC, would put 03:04 on the 1st
    // before the calendar starts.
    const std::vector<DateTime> moments = {
        At(1, 1, 2, 3, 4, 5, 6),
        At(2024, 2, 29, 23, 59, 59, 9'999'999),
        At(2024, 7, 1, 12, 0, 0, 0, -4 * kHour),
        At(2024, 12, 31, 23, 30, 0, 0, 8 * kHour),
        At(9999, 12, 30),
    };
    const FakeClock utc;
    const ScopedTimeZone newYork("EST5EDT,M3.2.0,M11.1.0");
    const SystemClock local;
    for (const DateTime& moment : moments) {
        SCOPED_TRACE(testing::PrintToString(moment));
        const auto text = DateNumber::Format(DateNumber::Encode(moment));
        const auto number = DateNumber::Parse(text);
        ASSERT_TRUE(number) << text;
        for (const Clock* zone :
             {static_cast<const Clock*>(&utc), static_cast<const Clock*>(&local)}) {
            const auto decoded = DateNumber::Decode(*number, *zone);
            ASSERT_TRUE(decoded);
            // The offset comes from the zone and not from the original moment, so instant and
            // offset are compared separately.
            EXPECT_EQ(decoded->UtcTicks(), moment.UtcTicks());
            EXPECT_EQ(decoded->utcOffset, zone->UtcOffsetAt(moment.UtcTicks()));
        }
    }
}

TEST(DateNumber, StartOfYearOneEastOfUtcWrapsAndComesBack) {
    const ScopedTimeZone beijing("CST-8");
    const SystemClock east;
    // Eight hours before tick 0 in UTC, that is at -288'000'000'000 ticks.
    const DateTime first = At(1, 1, 1, 0, 0, 0, 0, 8 * kHour);
    const int64_t number = DateNumber::Encode(first);
    EXPECT_LT(number, 0);
    EXPECT_EQ(DateNumber::Decode(number, east), first);
    // In UTC that instant lies before the calendar starts.
    EXPECT_EQ(DateNumber::Decode(number, FakeClock()), std::nullopt);
}

TEST(DateNumber, NumbersThatAreNotLocalMomentsDecodeToNothing) {
    const FakeClock utc;
    // The second value is the tick count of 2024-01-01 without bit 63; -1 has that bit set and is
    // refused all the same.
    for (const int64_t number : {int64_t{0}, int64_t{638'396'640'000'000'000},
                                 std::numeric_limits<int64_t>::max(), int64_t{-1}}) {
        EXPECT_EQ(DateNumber::Decode(number, utc), std::nullopt) << number;
    }
}

TEST(DateNumber, ParseAcceptsOnlySignedDecimalDigits) {
    // The text holding a NUL is built with its length, 4, or it would end at the NUL; its literal
    // is split so that the 3 stays out of the octal escape.
    const std::vector<std::pair<std::string, std::optional<int64_t>>> cases = {
        {"-8584975396854775808", -8'584'975'396'854'775'808},
        {"-9223372036854775808", kMin},
        {"0", 0},
        {"42", 42},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+42", std::nullopt},
        {" 42", std::nullopt},
        {"42 ", std::nullopt},
        {"4 2", std::nullopt},
        {"42abc", std::nullopt},
        {"0x2A", std::nullopt},
        {"1e5", std::nullopt},
        {"--1", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"3/5/2024 9:07:03 PM", std::nullopt},
        {std::string("12\0"
                     "3",
                     4),
         std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(DateNumber::Parse(text), expected) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace bt
