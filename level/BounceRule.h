#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Vec.h"

namespace bt {

// The angle rule shared by Ball and DestroyBall: after touching anything but a brick, a ball never
// leaves flatter than 10 degrees or steeper than 80 degrees from the horizontal.
namespace BounceRule {

// The angle, in whole degrees above the horizontal, that the unit direction d must be turned to,
// or nothing when it may keep its direction.
[[nodiscard]] inline std::optional<int> TurnedAngle(Vec2 d) {
    // A zero direction has no angle of its own and is sent off like a flat one.
    float a = std::asin(std::clamp(d.y, -1.0f, 1.0f)) * 57.29578f;
    if (a >= 0 && a < 10) return 10;
    if (a > 80 && a <= 90) return 80;
    if (a > -10 && a <= 0) return -10;
    if (a >= -90 && a < -80) return -80;
    return std::nullopt;
}

// The unit vector `degree` above the horizontal, pointing along the sign of x.
[[nodiscard]] inline Vec2 AngleX(int degree, float x) {
    return Vec2{x, std::tan(static_cast<float>(degree) * kDegToRad)}.Normalized();
}

}  // namespace BounceRule

}  // namespace bt
