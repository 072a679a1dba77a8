#pragma once

#include <cstdint>

namespace bt {

// Kind of ball. The value indexes every per-kind table (the kind table in BallKinds.h, names,
// explanations) and, plus one, the "Prop" key that marks the kind as introduced.
enum class Prop_Type : int32_t {
    LongBoard = 0,
    Cracking = 1,
    Weight = 2,
    Bomb = 3,
    Flame = 4,
    Lightning = 5,
    Variety = 6,
    Destroy = 7,
    Evolution = 8,
};

inline constexpr int kPropTypeCount = 9;

}  // namespace bt
