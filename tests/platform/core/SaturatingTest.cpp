/*
 * Checks that adding two 32-bit integers stops at the limits of the type instead of overflowing.
 */
#include "platform/core/Saturating.h"

#include <gtest/gtest.h>

#include <limits>

namespace bt {
namespace {

TEST(Saturating, AddsWithinRangeAndStopsAtEitherEnd) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t a;
        int32_t b;
        int32_t sum;
    };
    // kMax - 1 plus 1 reaches the limit exactly, plus 3 would pass it; kMax plus kMin stays in
    // range and gives -1.
    for (const Case& c : {Case{300, 12, 312}, Case{5, -7, -2}, Case{kMax - 1, 1, kMax},
                          Case{kMax - 1, 3, kMax}, Case{kMax, kMax, kMax}, Case{kMin, -1, kMin},
                          Case{kMin, kMin, kMin}, Case{kMax, kMin, -1}}) {
        EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    }
}

}  // namespace
}  // namespace bt
