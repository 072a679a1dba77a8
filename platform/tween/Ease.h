#pragma once

namespace bt {

// How a tween's progress (0..1 in time) maps to its progress in value.
enum class Ease { Linear, OutQuad, OutBack, InBack };

// The overshoot of the back eases when none is given (about 10% past the end for out-back).
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased progress at time fraction t; t outside 0..1 is clamped, and 0 and 1 map to exactly
// 0 and 1 so a finished tween lands on its end value.
[[nodiscard]] float EaseAt(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace bt
