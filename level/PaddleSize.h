#pragma once

#include "platform/core/Vec.h"

namespace bt {

// The paddle's numbers, shared by its builder, its movement and the easy-mode reward. Sizes are in
// the paddle's own units; the holder it hangs on scales them into world units.

inline constexpr Vec2 kPlateSize{3.7f, 0.6f};     // look and collision box at the base width
inline constexpr float kPlateHolderScale = 0.5f;  // the 3.7-wide board spans 1.85 world units
// Centre limits, world units: the paddle stays whole on the narrowest view.
inline constexpr float kPlateMaxX = 1.85f;
inline constexpr float kPlateKeySpeed = 4;  // world units per second while an arrow key is held

// The easy-mode reward: a larger base scale and a wider collision box.
inline constexpr float kEasyPlateScale = 1.3f;
inline constexpr float kEasyPlateWidth = 5;

// The long board: wider by half the base scale for a while, its box widened to match.
inline constexpr float kLongBoardGrowth = 0.5f;
inline constexpr float kLongBoardWidth = 5.7f;      // on the base board
inline constexpr float kEasyLongBoardWidth = 6.9f;  // on the easy-mode board
inline constexpr float kLongBoardSeconds = 10;

}  // namespace bt
