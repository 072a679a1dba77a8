#pragma once

#include <cmath>

namespace bt {

inline constexpr float kArenaWall = 2.8f;  // the side walls' inner faces, world units
inline constexpr float kBallRadius = 0.15f;

// Where a ball's centre at x ends up after moving dx sideways, bouncing off the side walls.
inline float FoldOffWalls(float x, float dx) {
    const float lo = -kArenaWall + kBallRadius;
    const float span = 2 * (kArenaWall - kBallRadius);
    float p = std::fmod(x + dx - lo, 2 * span);
    if (p < 0) p += 2 * span;
    return lo + (p <= span ? p : 2 * span - p);
}

}  // namespace bt
