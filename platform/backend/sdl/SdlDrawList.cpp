#include "platform/backend/sdl/SdlDrawList.h"

#include "platform/backend/sdl/SdlRects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bt {

namespace {
// Quads smaller than this are drawn whole, and opaque art smaller than this hides nothing: the
// bookkeeping would cost more than the pixels.
constexpr long kLeastArea = 4096;
// Opaque rectangles remembered while culling one frame: the largest win.
constexpr size_t kMostCovers = 8;
// A quad partly under opaque art is cut into at most about this many pieces.
constexpr size_t kMostPieces = 12;

struct Span {
    float x0, y0, x1, y1;
};

// What of `dst` lies inside the pixel rectangle.
SDL_FRect Within(const SDL_FRect& dst, const RectI& r) {
    float x0 = std::max(dst.x, static_cast<float>(r.x));
    float y0 = std::max(dst.y, static_cast<float>(r.y));
    float x1 = std::min(dst.x + dst.w, static_cast<float>(r.x + r.w));
    float y1 = std::min(dst.y + dst.h, static_cast<float>(r.y + r.h));
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The pixels whose centres lie inside the span: the ones GL fills for it.
RectI Pixels(const Span& s) {
    auto first = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
    int x0 = first(s.x0);
    int y0 = first(s.y0);
    int x1 = first(s.x1);
    int y1 = first(s.y1);
    return x1 > x0 && y1 > y0 ? RectI{x0, y0, x1 - x0, y1 - y0} : RectI{};
}

// The corners of the quad on screen, turned about its pivot.
std::array<SDL_FPoint, 4> Corners(const SdlDrawList::Quad& q) {
    const SDL_FRect& d = q.dst;
    std::array<SDL_FPoint, 4> c{
        {{d.x, d.y}, {d.x + d.w, d.y}, {d.x + d.w, d.y + d.h}, {d.x, d.y + d.h}}};
    if (q.angle == 0) return c;
    double rad = q.angle * M_PI / 180;
    auto cs = static_cast<float>(std::cos(rad));
    auto sn = static_cast<float>(std::sin(rad));
    float px = d.x + q.pivot.x;
    float py = d.y + q.pivot.y;
    for (SDL_FPoint& p : c) {
        float x = p.x - px;
        float y = p.y - py;
        p = {px + x * cs - y * sn, py + x * sn + y * cs};
    }
    return c;
}

RectI Bounds(const SdlDrawList::Quad& q) {
    auto c = Corners(q);
    Span s{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const SDL_FPoint& p : c) {
        s = {std::min(s.x0, p.x), std::min(s.y0, p.y), std::max(s.x1, p.x), std::max(s.y1, p.y)};
    }
    return Pixels(s);
}

bool Whole(float v) {
    return v == std::round(v);
}

// Art drawn unturned texel for pixel: each pixel shows exactly one texel, whatever the renderer.
bool TexelForPixel(const SdlDrawList::Quad& q) {
    const SDL_FRect& d = q.dst;
    return q.angle == 0 && q.scale == SDL_ScaleModeNearest && d.w == static_cast<float>(q.src.w) &&
           d.h == static_cast<float>(q.src.h) && d.x == std::round(d.x) && d.y == std::round(d.y);
}

// Whether the quad may be drawn in pieces that look exactly as the same pixels of the whole: a
// solid unturned quad, or art drawn texel for pixel. Scaled art sampled at a piece's corners
// would land between other texels than the whole quad's, off by a shade here and there, and
// drawn whole under a clip some renderers pick its texels afresh: it is drawn whole or not at all.
bool Cuttable(const SdlDrawList::Quad& q) {
    return q.texture ? TexelForPixel(q) : q.angle == 0;
}

// The output pixels the quad paints fully opaque; empty unless it is drawn unturned at full
// alpha. Renderers differ in which pixels an edge between pixels takes (GL's pixel centres,
// the software renderer's truncated rectangle) and scaled art in where on its texels a pixel
// lands and how many it mixes, filtered or not: off whole pixels, or scaled, the area shrinks by
// a pixel and a texel more than any of them could be off.
RectI Cover(const SdlDrawList::Quad& q) {
    if (q.angle != 0 || q.color.a != 255) return {};
    const SDL_FRect& d = q.dst;
    float margin = Whole(d.x) && Whole(d.y) && Whole(d.w) && Whole(d.h) ? 0 : 1;
    if (!q.texture)
        return Pixels({d.x + margin, d.y + margin, d.x + d.w - margin, d.y + d.h - margin});
    RectI area = Intersect(q.opaqueArea, {q.src.x, q.src.y, q.src.w, q.src.h});
    if (Area(area) == 0 || q.src.w <= 0 || q.src.h <= 0) return {};
    float inset = TexelForPixel(q) ? 0 : 1;
    if (inset != 0) margin = 1;
    float sx = d.w / static_cast<float>(q.src.w);
    float sy = d.h / static_cast<float>(q.src.h);
    auto x = [&](float u) { return d.x + (u - static_cast<float>(q.src.x)) * sx; };
    auto y = [&](float v) { return d.y + (v - static_cast<float>(q.src.y)) * sy; };
    return Pixels({x(static_cast<float>(area.x) + inset) + margin,
                   y(static_cast<float>(area.y) + inset) + margin,
                   x(static_cast<float>(area.x + area.w) - inset) - margin,
                   y(static_cast<float>(area.y + area.h) - inset) - margin});
}
}  // namespace

void SdlDrawList::Begin(SDL_Color clear) {
    quads_.clear();
    scissor_ = {};
    clear_ = clear;
    first_ = true;
}

void SdlDrawList::Flush(SDL_Renderer* renderer, int outputWidth, int outputHeight) {
    screen_ = {0, 0, outputWidth, outputHeight};
    drawn_ = 0;
    batches_ = 0;
    regions_.clear();
    if (first_ && kept_ && Same(screen_, keptScreen_)) {
        FindChanges();
    } else {
        regions_.push_back(screen_);
    }
    for (const RectI& region : regions_) DrawRegion(renderer, region, first_);
    if (first_) {
        last_.swap(quads_);
        kept_ = keepsFrames_;
        keptScreen_ = screen_;
    } else {
        // What the frame holds is no longer what last_ says.
        kept_ = false;
    }
    first_ = false;
    quads_.clear();
    changed_.clear();
}

RectI SdlDrawList::Touched(const Quad& q) const {
    RectI limit = q.clipped ? Intersect(screen_, q.clip) : screen_;
    RectI shown = Intersect(Bounds(q), limit);
    if (!Area(shown)) return {};
    // A renderer may round an edge to the pixel beside the one GL would take.
    return Intersect({shown.x - 1, shown.y - 1, shown.w + 2, shown.h + 2}, screen_);
}

bool SdlDrawList::DrawnWhole(const Quad& q) {
    return !Cuttable(q);
}

void SdlDrawList::DrawRegion(SDL_Renderer* renderer, const RectI& region, bool clear) {
    region_ = region;
    Cull(region);
    if (clear && std::none_of(covers_.begin(), covers_.end(),
                              [&](const RectI& c) { return Contains(c, region); })) {
        scissor_ = {};
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, clear_.r, clear_.g, clear_.b, 255);
        if (Same(region, screen_)) {
            SDL_RenderClear(renderer);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_Rect rect{region.x, region.y, region.w, region.h};
            SDL_RenderFillRect(renderer, &rect);
        }
    }
    Group();
    for (const Visible& v : order_) Draw(renderer, v);
    drawn_ += order_.size();
    batches_ += CountBatches();
}

bool SdlDrawList::SameBatch(const Visible& a, const Visible& b) const {
    const Quad& p = quads_[a.quad];
    const Quad& q = quads_[b.quad];
    return p.texture == q.texture && p.blend == q.blend && p.scale == q.scale &&
           Same(Scissor(a), Scissor(b));
}

RectI SdlDrawList::Scissor(const Visible& v) const {
    const Quad& q = quads_[v.quad];
    // A piece lies inside its quad's clip, and is drawn as a quad of its own.
    RectI own = q.clipped && !Area(v.piece) ? q.clip : RectI{};
    if (Same(region_, screen_)) return own;
    return Area(own) ? Intersect(own, region_) : region_;
}

void SdlDrawList::Group() {
    order_.clear();
    // Looking further back than this costs more than the calls it saves.
    constexpr size_t kLookBack = 48;
    for (auto it = visible_.rbegin(); it != visible_.rend(); ++it) {
        size_t at = order_.size();
        for (size_t k = order_.size(); k-- > 0 && order_.size() - k <= kLookBack;) {
            if (SameBatch(order_[k], *it)) {
                at = k + 1;
                break;
            }
            if (Area(Intersect(order_[k].shown, it->shown))) break;
        }
        order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(at), *it);
    }
}

size_t SdlDrawList::CountBatches() const {
    size_t runs = 0;
    for (size_t i = 0; i < order_.size(); ++i)
        if (i == 0 || !SameBatch(order_[i - 1], order_[i])) ++runs;
    return runs;
}

void SdlDrawList::Cull(const RectI& region) {
    visible_.clear();
    covers_.clear();
    // From the last quad drawn to the first, so that every cover met lies over what follows.
    for (size_t i = quads_.size(); i-- > 0;) {
        const Quad& q = quads_[i];
        RectI limit = q.clipped ? Intersect(region, q.clip) : region;
        RectI shown = Intersect(Bounds(q), limit);
        if (Area(shown) == 0) continue;
        if (!Uncovered(shown, Cuttable(q))) continue;
        if (pieces_.size() == 1 && pieces_[0].w == shown.w && pieces_[0].h == shown.h) {
            visible_.push_back({i, {}, shown});
        } else {
            for (const RectI& piece : pieces_) visible_.push_back({i, piece, piece});
        }
        if (!culling_) continue;
        RectI cover = Intersect(Cover(q), limit);
        if (Area(cover) < kLeastArea) continue;
        // Largest first: the cuts that save the most are made before a quad runs out of pieces.
        auto at = std::find_if(covers_.begin(), covers_.end(),
                               [&](const RectI& c) { return Area(c) < Area(cover); });
        auto index = at - covers_.begin();
        if (covers_.size() == kMostCovers) {
            if (at == covers_.end()) continue;
            covers_.pop_back();
        }
        covers_.insert(covers_.begin() + index, cover);
    }
}

bool SdlDrawList::Uncovered(const RectI& shown, bool cuttable) {
    pieces_.assign(1, shown);
    for (const RectI& cover : covers_) {
        if (Contains(cover, shown)) return false;
        // Small quads, and quads in many pieces already, are drawn as they are: a piece is one
        // more call into the driver.
        if (!cuttable || Area(shown) < kLeastArea || pieces_.size() >= kMostPieces) continue;
        cut_.clear();
        for (const RectI& p : pieces_) {
            RectI c = Intersect(cover, p);
            if (Area(c) < kLeastArea) {
                cut_.push_back(p);
                continue;
            }
            // What shows around the cover: the bands above and below it, and beside it.
            int right = p.x + p.w;
            int bottom = p.y + p.h;
            for (RectI band :
                 {RectI{p.x, p.y, p.w, c.y - p.y}, RectI{p.x, c.y + c.h, p.w, bottom - (c.y + c.h)},
                  RectI{p.x, c.y, c.x - p.x, c.h},
                  RectI{c.x + c.w, c.y, right - (c.x + c.w), c.h}}) {
                if (Area(band)) cut_.push_back(band);
            }
        }
        pieces_.swap(cut_);
        if (pieces_.empty()) return false;
    }
    return true;
}

void SdlDrawList::Draw(SDL_Renderer* renderer, const Visible& v) {
    const Quad& q = quads_[v.quad];
    RectI scissor = Scissor(v);
    if (!Same(scissor, scissor_)) {
        scissor_ = scissor;
        SDL_Rect rect{scissor.x, scissor.y, scissor.w, scissor.h};
        SDL_RenderSetClipRect(renderer, Area(scissor) ? &rect : nullptr);
    }
    const SDL_Color& c = q.color;
    if (q.texture) {
        SDL_ScaleMode mode = SDL_ScaleModeLinear;
        SDL_GetTextureScaleMode(q.texture, &mode);
        if (mode != q.scale) {
            // The renderer applies a scale mode at once, also to copies still waiting in its batch.
            SDL_RenderFlush(renderer);
            SDL_SetTextureScaleMode(q.texture, q.scale);
        }
        SDL_SetTextureColorMod(q.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(q.texture, c.a);
        SDL_SetTextureBlendMode(q.texture, q.blend);
        if (!Area(v.piece)) {
            SDL_RenderCopyExF(renderer, q.texture, &q.src, &q.dst, q.angle, &q.pivot,
                              SDL_FLIP_NONE);
        } else {
            DrawPiece(renderer, q, v.piece);
        }
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer, q.blend);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    if (q.angle == 0) {
        SDL_FRect rect = Area(v.piece) ? Within(q.dst, v.piece) : q.dst;
        SDL_RenderFillRectF(renderer, &rect);
        return;
    }
    auto corners = Corners(q);
    SDL_Vertex vertices[4];
    for (size_t i = 0; i < 4; ++i) vertices[i] = {corners[i], c, {0, 0}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, vertices, 4, indices, 6);
}

void SdlDrawList::DrawPiece(SDL_Renderer* renderer, const Quad& q, const RectI& piece) {
    // Drawn texel for pixel on whole pixels, the piece is the same rectangle of texels moved as
    // far as the piece is from the quad's corner: the same texels land on the same pixels as when
    // the quad is drawn whole, whichever way a renderer fills the rectangle.
    int dx = piece.x - static_cast<int>(q.dst.x);
    int dy = piece.y - static_cast<int>(q.dst.y);
    SDL_Rect src{q.src.x + dx, q.src.y + dy, piece.w, piece.h};
    SDL_Rect dst{piece.x, piece.y, piece.w, piece.h};
    SDL_RenderCopy(renderer, q.texture, &src, &dst);
}

}  // namespace bt
