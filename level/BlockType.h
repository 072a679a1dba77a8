#pragma once

#include <cstdint>

namespace bt {

// Kind of brick. Every kind but Normal drops the pickup of the ball kind one below it.
enum class Block_Type : int32_t {
    Normal = 0,
    LongBoard = 1,
    Cracking = 2,
    Weight = 3,
    Bomb = 4,
    Flame = 5,
    Lightning = 6,
    Variety = 7,
    Destroy = 8,
    Evolution = 9,
};

}  // namespace bt
