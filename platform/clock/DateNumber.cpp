#include "platform/clock/DateNumber.h"

#include <cassert>
#include <charconv>

namespace bt {
namespace {

constexpr uint64_t kLocalFlag = uint64_t{1} << 63;
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
// A local moment early on 0001-01-01 east of UTC lies before the tick origin in UTC; such a
// negative count is kept modulo 2^62 in the 62 tick bits.
constexpr int64_t kTicksCeiling = int64_t{1} << 62;
// UTC counts of valid local moments stay within a day of the calendar's range, so anything
// further up is a wrapped negative count.
constexpr int64_t kHighestUtcTicks = DateTime::kMaxTicks + DateTime::kTicksPerDay;

}  // namespace

int64_t DateNumber::Encode(const DateTime& local) {
    assert(local.IsValid());
    int64_t utc = local.UtcTicks();
    if (utc < 0) utc += kTicksCeiling;
    return static_cast<int64_t>(static_cast<uint64_t>(utc) | kLocalFlag);
}

std::optional<DateTime> DateNumber::Decode(int64_t number, const Clock& zone) {
    const auto bits = static_cast<uint64_t>(number);
    if ((bits & kLocalFlag) == 0) return std::nullopt;
    auto utc = static_cast<int64_t>(bits & kTicksMask);
    if (utc > kHighestUtcTicks) utc -= kTicksCeiling;
    return zone.ToLocal(utc);
}

std::string DateNumber::Format(int64_t number) {
    return std::to_string(number);
}

std::optional<int64_t> DateNumber::Parse(std::string_view text) {
    int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace bt
