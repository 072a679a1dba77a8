#include <algorithm>

#include "platform/backend/sdl/SdlDrawList.h"
#include "platform/backend/sdl/SdlRects.h"

namespace bt {

namespace {
// More regions than this are joined: each one is another pass over the list and breaks batches.
constexpr size_t kMostRegions = 6;
// Regions covering more of the screen than this share are drawn as the whole screen, in one pass
// over a cleared frame.
constexpr double kMostShare = 0.6;

bool SameQuad(const SdlDrawList::Quad& a, const SdlDrawList::Quad& b) {
    auto same = [](const SDL_Rect& p, const SDL_Rect& q) {
        return p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h;
    };
    auto sameF = [](const SDL_FRect& p, const SDL_FRect& q) {
        return p.x == q.x && p.y == q.y && p.w == q.w && p.h == q.h;
    };
    return a.texture == b.texture && same(a.src, b.src) && sameF(a.dst, b.dst) &&
           a.angle == b.angle && a.pivot.x == b.pivot.x && a.pivot.y == b.pivot.y &&
           a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.color.a == b.color.a && a.blend == b.blend && a.scale == b.scale &&
           a.clipped == b.clipped && (!a.clipped || Same(a.clip, b.clip)) &&
           Same(a.opaqueArea, b.opaqueArea);
}

bool Near(const RectI& a, const RectI& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}
}  // namespace

bool SdlDrawList::ShowsChangedPixels(const Quad& q) const {
    if (!q.texture) return false;
    RectI src{q.src.x, q.src.y, q.src.w, q.src.h};
    return std::any_of(changed_.begin(), changed_.end(), [&](const Change& c) {
        return c.texture == q.texture &&
               Area(Intersect(src, {c.pixels.x, c.pixels.y, c.pixels.w, c.pixels.h}));
    });
}

void SdlDrawList::FindChanges() {
    // Frames mostly differ in a few quads moved in place, or a run of quads come or gone (a
    // brick broken, a pop-up shown): what matches from either end is left be, and what lies
    // between is compared quad for quad when both runs are as long, else taken as changed whole.
    size_t before = last_.size();
    size_t now = quads_.size();
    size_t head = 0;
    while (head < before && head < now && SameQuad(last_[head], quads_[head])) ++head;
    size_t tail = 0;
    while (tail < before - head && tail < now - head &&
           SameQuad(last_[before - 1 - tail], quads_[now - 1 - tail]))
        ++tail;
    size_t gone = before - head - tail;
    size_t come = now - head - tail;
    for (size_t k = 0; k < std::max(gone, come); ++k) {
        const Quad* was = k < gone ? &last_[head + k] : nullptr;
        const Quad* is = k < come ? &quads_[head + k] : nullptr;
        if (gone == come && SameQuad(*was, *is)) continue;
        if (was) AddChanged(*was);
        if (is) AddChanged(*is);
    }
    if (!changed_.empty())
        for (const Quad& q : quads_)
            if (ShowsChangedPixels(q)) AddChanged(q);
    MergeRegions();
}

void SdlDrawList::MergeRegions() {
    for (bool merged = true; merged;) {
        merged = false;
        // Regions that overlap or touch become one, so that no pixel is drawn twice over.
        for (size_t i = 0; i < regions_.size() && !merged; ++i)
            for (size_t k = i + 1; k < regions_.size(); ++k) {
                if (!Near(regions_[i], regions_[k])) continue;
                regions_[i] = Bounding(regions_[i], regions_[k]);
                regions_.erase(regions_.begin() + static_cast<std::ptrdiff_t>(k));
                merged = true;
                break;
            }
        if (merged) continue;
        // Scaled or turned art is never cut by a region's edge: some renderers pick its texels
        // afresh under a clip.
        for (const Quad& q : quads_) {
            if (!DrawnWhole(q)) continue;
            RectI art = Touched(q);
            for (RectI& r : regions_) {
                if (!Area(Intersect(r, art)) || Contains(r, art)) continue;
                r = Bounding(r, art);
                merged = true;
            }
        }
        if (merged || regions_.size() <= kMostRegions) continue;
        // Too many: the two whose joining adds the fewest pixels become one.
        size_t a = 0;
        size_t b = 1;
        long least = -1;
        for (size_t i = 0; i < regions_.size(); ++i)
            for (size_t k = i + 1; k < regions_.size(); ++k) {
                long added = Area(Bounding(regions_[i], regions_[k])) - Area(regions_[i]) -
                             Area(regions_[k]);
                if (least < 0 || added < least) {
                    least = added;
                    a = i;
                    b = k;
                }
            }
        regions_[a] = Bounding(regions_[a], regions_[b]);
        regions_.erase(regions_.begin() + static_cast<std::ptrdiff_t>(b));
        merged = true;
    }
    long pixels = 0;
    for (const RectI& r : regions_) pixels += Area(r);
    if (static_cast<double>(pixels) > kMostShare * static_cast<double>(Area(screen_)))
        regions_.assign(1, screen_);
}

}  // namespace bt
