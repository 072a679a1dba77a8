/*
 * Half-open rectangle arithmetic: x + w and y + h lie just past the last pixel.
 */
#pragma once

#include <algorithm>

#include "platform/render/RenderDevice.h"

namespace bt {

// Rectangles of whole output pixels, as the draw list cuts and joins them.

inline long Area(const RectI& r) {
    // Both sides are checked because two negative ones would multiply to a positive area.
    return r.w > 0 && r.h > 0 ? static_cast<long>(r.w) * r.h : 0;
}

inline RectI Intersect(const RectI& a, const RectI& b) {
    int x0 = std::max(a.x, b.x);
    int y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w);
    int y1 = std::min(a.y + a.h, b.y + b.h);
    return x1 > x0 && y1 > y0 ? RectI{x0, y0, x1 - x0, y1 - y0} : RectI{};
}

// The smallest rectangle holding both.
inline RectI Bounding(const RectI& a, const RectI& b) {
    // Empty rectangles are not skipped: {0, 0, 0, 0} joined with {5, 5, 2, 2} gives {0, 0, 7, 7}.
    int x0 = std::min(a.x, b.x);
    int y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w);
    int y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

inline bool Same(const RectI& a, const RectI& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

inline bool Contains(const RectI& outer, const RectI& inner) {
    // Shared edges count as inside, and an empty inner rectangle is still judged by its position.
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace bt
