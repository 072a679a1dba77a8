#pragma once

#include <array>
#include <cmath>
#include <optional>

#include "platform/core/Vec.h"
#include "platform/ui/Rect.h"

namespace bt {

// A 2D affine map p -> (a*x + c*y + tx, b*x + d*y + ty): how a UI object's local space (pivot at
// the origin) lands in canvas units once its own and its parents' offsets, rotations and scales
// are composed.
struct Affine2 {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    // Translate(offset) * Rotate(degrees) * Scale(scale): the usual local-to-parent order.
    [[nodiscard]] static Affine2 Trs(Vec2 offset, float degrees, Vec2 scale) {
        float rad = degrees * kDegToRad;
        float cs = std::cos(rad);
        float sn = std::sin(rad);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, offset.x, offset.y};
    }

    [[nodiscard]] Vec2 Apply(Vec2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // The linear part only: for offsets and drag deltas.
    [[nodiscard]] Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    friend Affine2 operator*(const Affine2& m, const Affine2& n) {
        return {m.a * n.a + m.c * n.b,          m.b * n.a + m.d * n.b,
                m.a * n.c + m.c * n.d,          m.b * n.c + m.d * n.d,
                m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
    }

    // Empty when the map squashes space flat (a panel scaled to 0 while closed).
    [[nodiscard]] std::optional<Affine2> Inverse() const {
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return std::nullopt;
        float ia = d / det;
        float ib = -b / det;
        float ic = -c / det;
        float id = a / det;
        return Affine2{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    // Lengths of the mapped unit axes: how many target units one local unit spans.
    [[nodiscard]] Vec2 AxisScale() const { return {std::hypot(a, b), std::hypot(c, d)}; }
    // Counter-clockwise turn of the local x axis, in degrees.
    [[nodiscard]] float RotationDegrees() const { return std::atan2(b, a) / kDegToRad; }

    [[nodiscard]] std::array<Vec2, 4> Corners(const Rect& r) const {
        return {Apply(r.min()), Apply({r.xMax(), r.y}), Apply(r.max()), Apply({r.x, r.yMax()})};
    }
};

}  // namespace bt
