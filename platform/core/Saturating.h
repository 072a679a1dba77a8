#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace bt {

// a + b held to the range of int32_t: balances, incomes and counts read from the store may sit at
// either end of it, and adding to them must stop there rather than wrap.
[[nodiscard]] constexpr int32_t SaturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = int64_t{a} + int64_t{b};
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// a * b + c, held the same way: a price or a bonus grown from a stored grade or count.
[[nodiscard]] constexpr int32_t SaturatingMulAdd(int32_t a, int32_t b, int32_t c) {
    const int64_t sum = int64_t{a} * int64_t{b} + int64_t{c};
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace bt
