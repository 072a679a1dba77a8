/*
 * Lays out and walks a canvas's object tree, and converts between screen pixels and canvas units.
 * Drawing and hit testing share one depth-first walk, so both see the same layouts and the same
 * scroll view clips. Each object is visited before its children, which puts children on top when
 * drawn and lets the last match win when tapped. The static conversions all derive from the
 * screen's frame and one scale factor.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/core/ComponentCast.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollRect.h"

namespace bt {

namespace {

// Rounds outward, so a pixel the rect only partly covers stays in: x 10.4 to 15.6 becomes x 10,
// width 6.
RectI ToPixels(const Rect& r) {
    int x0 = static_cast<int>(std::floor(r.x));
    int y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.xMax()));
    int y1 = static_cast<int>(std::ceil(r.yMax()));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rects that don't meet give a size of 0, not a negative one: spans 0 to 10 and 20 to 30 give x
// 20, width 0.
RectI Intersect(const RectI& a, const RectI& b) {
    int x0 = std::max(a.x, b.x);
    int y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w);
    int y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool Inside(const RectI& r, Vec2 p) {
    return p.x >= static_cast<float>(r.x) && p.x <= static_cast<float>(r.x + r.w) &&
           p.y >= static_cast<float>(r.y) && p.y <= static_cast<float>(r.y + r.h);
}

// State of a single walk. It keeps only a reference to the visitor, which must outlive it.
struct Walker {
    const std::function<void(GameObject&, const RectTransform::Layout&, const RectI*)>& visit;
    std::vector<const GameObject*> clippers;  // viewports of the scroll views met so far

    // The clip is passed by value, so narrowing it affects this object and its descendants but not
    // its siblings.
    void Visit(GameObject& o, const RectTransform::Layout& layout, std::optional<RectI> clip) {
        // Registered before the lookup below, so a viewport is recognised whether it is the scroll
        // view's own object or one further down the tree.
        if (auto* scroll = o.GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled())
            if (RectTransform* view = scroll->viewRect()) clippers.push_back(&view->gameObject());
        if (std::find(clippers.begin(), clippers.end(), &o) != clippers.end()) {
            RectI own = ToPixels(layout.ScreenBounds());
            clip = clip ? Intersect(*clip, own) : own;
        }
        // The visitor gets a pointer to a local, good only for the length of the call; null means
        // unclipped.
        visit(o, layout, clip ? &*clip : nullptr);
        for (size_t i = 0; i < o.childCount(); ++i) {
            GameObject& child = o.child(i);
            // An inactive child hides its whole subtree. A nested canvas is skipped because it is
            // walked as a root of its own.
            if (!child.activeSelf() || child.GetComponent<Canvas>()) continue;
            auto* rt = child.GetComponent<RectTransform>();
            // An object without a rect is a plain group: its children lay out in our rect.
            Visit(child, rt ? rt->LayoutIn(layout) : layout, clip);
        }
    }
};

// Beside a letterboxed frame nothing of the game is drawn or touched.
std::optional<RectI> FrameClip() {
    return Screen::letterboxed() ? std::optional<RectI>(Screen::frame()) : std::nullopt;
}

// Over what a background draws beside the frame, so it reads as a backdrop and the game stands
// out in its frame.
void VeilBeside(RenderDevice& device, const RectI& frame, Color veil) {
    float left = static_cast<float>(frame.x);
    float right = static_cast<float>(frame.x + frame.w);
    float top = static_cast<float>(frame.y);
    float height = static_cast<float>(frame.h);
    // With a frame from 100 to 900 on a surface 1000 wide, the strips are 0 to 100 and 900 to
    // 1000.
    for (auto [from, to] : {std::pair{0.0f, left}, std::pair{right, Screen::surface().x}}) {
        SpriteDraw side;
        side.center = {(from + to) / 2, top + height / 2};
        side.size = {to - from, height};
        side.tint = veil;
        device.DrawSprite(side);
    }
}

}  // namespace

void Canvas::Walk(const Visitor& visit, const RectTransform::Layout& root,
                  std::optional<RectI> clip) const {
    if (!isActiveAndEnabled()) return;
    Walker walker{visit, {}};
    walker.Visit(gameObject(), root, clip);
}

void Canvas::Draw(RenderDevice& device) {
    auto draw = [&](GameObject& o, const RectTransform::Layout& layout, const RectI* clip) {
        // One object may carry several graphics; they draw in component order, before those of its
        // children.
        for (const auto& c : o.components())
            if (auto* g = ComponentCast<Graphic>(c.get()); g && g->enabled())
                g->Draw(device, layout, clip);
    };
    RectTransform::Layout root = RectTransform::CanvasLayout();
    if (!fillWindow) {
        Walk(draw, root, FrameClip());
        return;
    }
    // Copies side by side, each as wide as the frame, out to the window's edges: backgrounds
    // made for the frame carry on across the sides without being stretched.
    RectI frame = Screen::frame();
    // Copies per side, rounded up so a partial gap is covered: a gap of 500 beside a frame 400
    // wide needs (500 + 399) / 400 = 2. Without a gap it is 0 and only the middle copy is drawn.
    int beside = frame.w > 0 ? (frame.x + frame.w - 1) / frame.w : 0;
    for (int i = -beside; i <= beside; ++i) {
        RectTransform::Layout copy = root;
        // The shift is in canvas units, where the root rect is exactly one frame wide, so
        // neighbouring copies meet edge to edge.
        copy.toCanvas.tx = static_cast<float>(i) * root.rect.width;
        Walk(draw, copy, std::nullopt);
    }
    // Comes after all the copies, since it has to lie over them.
    if (beside > 0 && besideVeil.a > 0) VeilBeside(device, frame, besideVeil);
}

// Keeps overwriting the hit as the walk goes on, so the graphic drawn last, the topmost, is
// returned.
Graphic* Canvas::Raycast(Vec2 screenPoint) const {
    Graphic* hit = nullptr;
    auto test = [&](GameObject& o, const RectTransform::Layout& layout, const RectI* clip) {
        if (clip && !Inside(*clip, screenPoint)) return;
        for (const auto& c : o.components()) {
            auto* g = ComponentCast<Graphic>(c.get());
            if (g && g->enabled() && g->raycastTarget && layout.ContainsScreen(screenPoint))
                hit = g;
        }
    };
    // Tests only the middle layout inside the frame, so the side copies of a window-filling
    // background take no taps.
    Walk(test, RectTransform::CanvasLayout(), FrameClip());
    return hit;
}

std::vector<Canvas*> Canvas::Sorted(bool behindWorld) {
    std::vector<Canvas*> canvases = FindObjectsOfType<Canvas>();
    std::erase_if(canvases,
                  [&](Canvas* c) { return !c->enabled() || c->behindWorld != behindWorld; });
    // Must be stable: canvases with equal sortingOrder keep the order in which they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

Vec2 Canvas::ScreenSize() {
    return {Screen::width(), Screen::height()};
}

// The smaller ratio makes the whole reference area fit: a 1080 x 2400 frame gives min(1, 1.25) =
// 1, hence a canvas of 1080 x 2400 units.
float Canvas::ScaleFactor() {
    Vec2 screen = ScreenSize();
    return std::min(screen.x / kReferenceWidth, screen.y / kReferenceHeight);
}

Vec2 Canvas::CanvasSize() {
    float scale = ScaleFactor();
    // A frame without size falls back to the reference size instead of dividing by zero.
    return scale > 0 ? ScreenSize() * (1 / scale) : Vec2{kReferenceWidth, kReferenceHeight};
}

// Measures y up from the frame's bottom edge. With scale 0.5 and a frame at x 100, y 0, height
// 960, canvas (200, 400) lands on pixel (200, 760).
Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) {
    float scale = ScaleFactor();
    RectI frame = Screen::frame();
    return {static_cast<float>(frame.x) + canvasPoint.x * scale,
            static_cast<float>(frame.y + frame.h) - canvasPoint.y * scale};
}

// Inverse of CanvasToScreen; with a scale of 0 there is no inverse and the origin is returned.
Vec2 Canvas::ScreenToCanvas(Vec2 screenPoint) {
    float scale = ScaleFactor();
    if (scale <= 0) return {};
    RectI frame = Screen::frame();
    return {(screenPoint.x - static_cast<float>(frame.x)) / scale,
            (static_cast<float>(frame.y + frame.h) - screenPoint.y) / scale};
}

}  // namespace bt
