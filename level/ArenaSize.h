#pragma once

namespace bt {

// The arena's measures in world units, shared by the walls, the paddle and the players.
// The side walls' inner faces stand at +-kArenaHalfWidth on every screen: the camera fit
// keeps the layout's visible half-width.
inline constexpr float kArenaHalfWidth = 2.8f;
inline constexpr float kBallRadius = 0.15f;  // every ball, for a ball with no scaled parent

}  // namespace bt
