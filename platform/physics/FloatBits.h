#pragma once

#include <bit>
#include <cstdint>

#include "platform/core/Vec.h"

namespace bt {

// The per-step change checks compare floats bit for bit: a value read again from an untouched
// field has the same bits, and a NaN then matches itself instead of rebuilding a fixture every
// step. Compared field by field, straight from where they live: gathering them into one block
// first stalls the comparison on the stores that built it.
[[nodiscard]] inline bool SameBits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

[[nodiscard]] inline bool SameBits(Vec2 a, Vec2 b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y);
}

}  // namespace bt
