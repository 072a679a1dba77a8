#pragma once

#include <algorithm>

#include "platform/core/Vec.h"

namespace bt {

// An axis-aligned rectangle: x, y is its minimum corner (canvas units: bottom left, y up;
// screen pixels: top left, y down).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] float xMax() const { return x + width; }
    [[nodiscard]] float yMax() const { return y + height; }
    [[nodiscard]] Vec2 min() const { return {x, y}; }
    [[nodiscard]] Vec2 max() const { return {xMax(), yMax()}; }
    [[nodiscard]] Vec2 size() const { return {width, height}; }
    [[nodiscard]] Vec2 center() const { return {x + width / 2, y + height / 2}; }
    // Edges count as inside so a tap on a shared border still hits something.
    [[nodiscard]] bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax();
    }
    [[nodiscard]] static Rect FromMinMax(Vec2 lo, Vec2 hi) {
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    // The smallest rectangle holding all of `points`.
    template <class Points>
    [[nodiscard]] static Rect Bounds(const Points& points) {
        Vec2 lo = *points.begin();
        Vec2 hi = lo;
        for (Vec2 p : points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return FromMinMax(lo, hi);
    }
    friend bool operator==(Rect, Rect) = default;
};

}  // namespace bt
