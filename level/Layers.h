#pragma once

namespace bt {

// The level's collision layers. Everything not placed on one of these stays on Default (0), which
// meets every layer; RegisterBallTemplates() fills the matrix. Pickups meet only the paddle and
// the lose area (and Default, where the arena walls and lose area sit until they get their own
// layers), so a falling pickup never knocks a ball or scores against a brick.
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int Ball = 8;         // every ball, the wrecking ball included
inline constexpr int Brick = 9;        // the bricks of the field
inline constexpr int Wall = 10;        // the arena's top and side walls
inline constexpr int Paddle = 11;      // the paddle
inline constexpr int Prop = 12;        // falling pickups
inline constexpr int LoseArea = 13;    // the trigger along the bottom edge
inline constexpr int MissedBall = 14;  // a ball below the paddle's face: it no longer meets it
}  // namespace Layers

}  // namespace bt
