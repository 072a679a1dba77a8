/*
 * Computes easing curves as plain polynomials, clamping time first so no curve runs outside 0..1.
 */
#include "platform/tween/Ease.h"

namespace bt {

float EaseAt(Ease ease, float t, float overshoot) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float s = overshoot;
    const float u = t - 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return 1 - u * u;
        case Ease::OutBack:
            return 1 + (s + 1) * u * u * u + s * u * u;
        case Ease::InBack:
            // Dips below 0 first: t = 0.5 with s = 1.70158 gives about -0.088.
            return t * t * ((s + 1) * t - s);
    }
    return t;
}

}  // namespace bt
