#include "platform/backend/sdl/SdlOpaqueArea.h"

#include <algorithm>
#include <vector>

namespace bt {

namespace {
// The run of opaque pixels of one row that holds column x, as [left, right); empty when that
// pixel itself is see-through.
std::pair<int, int> OpaqueRun(const Uint32* row, int w, int x, Uint32 amask) {
    if ((row[x] & amask) != amask) return {x, x};
    int left = x;
    int right = x + 1;
    while (left > 0 && (row[left - 1] & amask) == amask) --left;
    while (right < w && (row[right] & amask) == amask) ++right;
    return {left, right};
}
}  // namespace

RectI OpaqueArea(const SDL_Surface& surface) {
    int w = surface.w;
    int h = surface.h;
    if (w <= 0 || h <= 0) return {};
    Uint32 amask = surface.format->Amask;
    if (!amask) return {0, 0, w, h};
    if (surface.format->BytesPerPixel != 4) return {};
    SDL_LockSurface(const_cast<SDL_Surface*>(&surface));
    std::vector<std::pair<int, int>> runs(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch);
        runs[static_cast<size_t>(y)] = OpaqueRun(row, w, w / 2, amask);
    }
    SDL_UnlockSurface(const_cast<SDL_Surface*>(&surface));
    // Grows row by row from the centre, each time towards the side that keeps the rectangle
    // wider, and keeps the largest rectangle met; every row in it holds its whole width.
    int top = h / 2;
    int bottom = top + 1;
    // Plain variables, not a structured binding: clang before 16 cannot capture one in a lambda.
    int left = runs[static_cast<size_t>(top)].first;
    int right = runs[static_cast<size_t>(top)].second;
    RectI best{left, top, right - left, 1};
    if (right <= left) return {};
    while (top > 0 || bottom < h) {
        auto widthWith = [&](int y) {
            auto [l, r] = runs[static_cast<size_t>(y)];
            return std::min(right, r) - std::max(left, l);
        };
        int up = top > 0 ? widthWith(top - 1) : -1;
        int down = bottom < h ? widthWith(bottom) : -1;
        int y = up >= down ? --top : bottom++;
        auto [l, r] = runs[static_cast<size_t>(y)];
        left = std::max(left, l);
        right = std::min(right, r);
        if (right <= left) break;
        if ((right - left) * (bottom - top) > best.w * best.h)
            best = {left, top, right - left, bottom - top};
    }
    return best;
}

}  // namespace bt
