#pragma once

#include <cstdint>
#include <optional>

#include "state/PropType.h"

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

// The ball kind whose pickup a brick of this type drops; none for a normal brick.
[[nodiscard]] constexpr std::optional<Prop_Type> DroppedKind(Block_Type type) {
    if (type == Block_Type::Normal) return std::nullopt;
    return static_cast<Prop_Type>(static_cast<int32_t>(type) - 1);
}

// The special brick that drops the pickup of `kind`.
[[nodiscard]] constexpr Block_Type BrickOf(Prop_Type kind) {
    return static_cast<Block_Type>(static_cast<int32_t>(kind) + 1);
}

}  // namespace bt
