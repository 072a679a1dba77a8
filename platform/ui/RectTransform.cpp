/*
 * Places UI rects by combining anchors, pivot, size delta and the Transform into a local rect and
 * a map to the canvas. Each query computes its layout afresh, climbing from parent to parent until
 * it meets a canvas or an object without a parent rect. Nothing is cached, so a change to an
 * ancestor shows in the next query, and the cost grows with depth.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"

namespace bt {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

Vec2 RectTransform::Layout::ScreenPoint(Vec2 local) const {
    return Canvas::CanvasToScreen(toCanvas.Apply(local));
}

Vec2 RectTransform::Layout::ScreenScale() const {
    return toCanvas.AxisScale() * Canvas::ScaleFactor();
}

Rect RectTransform::Layout::CanvasBounds() const {
    return Rect::Bounds(toCanvas.Corners(rect));
}

Rect RectTransform::Layout::ScreenBounds() const {
    auto corners = toCanvas.Corners(rect);
    for (Vec2& c : corners) c = Canvas::CanvasToScreen(c);
    return Rect::Bounds(corners);
}

// Tests in local space, so a turned rect is hit by its true shape, not its bounds. A map without
// an inverse, as with a scale of zero, contains no point.
bool RectTransform::Layout::ContainsScreen(Vec2 screenPoint) const {
    auto inverse = toCanvas.Inverse();
    return inverse && rect.Contains(inverse->Apply(Canvas::ScreenToCanvas(screenPoint)));
}

Vec2 RectTransform::anchoredPosition() const {
    return transform().localPosition().xy();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Transform& t = transform();
    t.SetLocalPosition({position.x, position.y, t.localPosition().z});
}

void RectTransform::SetAnchorsStretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    SetAnchoredPosition({0, 0});
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

// The result holds for the present anchors and parent size only: with anchors 0 to 1 in a parent
// 400 wide, a width of 300 stores -100, and the rect later follows the parent.
void RectTransform::SetSize(float width, float height) {
    Vec2 span = Mul(anchorMax - anchorMin, ParentLayout().rect.size());
    sizeDelta = Vec2{width, height} - span;
}

Rect RectTransform::rect() const {
    return ComputeLayout().rect;
}

Rect RectTransform::CanvasRect() const {
    return ComputeLayout().CanvasBounds();
}

Rect RectTransform::ScreenRect() const {
    return ComputeLayout().ScreenBounds();
}

Vec2 RectTransform::ScreenCenter() const {
    Layout layout = ComputeLayout();
    return layout.ScreenPoint(layout.rect.center());
}

bool RectTransform::Contains(Vec2 screenPoint) const {
    return ComputeLayout().ContainsScreen(screenPoint);
}

RectTransform::Layout RectTransform::ComputeLayout() const {
    // A canvas is the root of its tree, even when it hangs under other objects.
    if (gameObject().GetComponent<Canvas>()) return CanvasLayout();
    return LayoutIn(ParentLayout());
}

// Only the direct parent is asked: one without a RectTransform ends the climb, even if an object
// above it has one.
RectTransform::Layout RectTransform::ParentLayout() const {
    GameObject* parent = gameObject().parent();
    auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return parentRect ? parentRect->ComputeLayout() : CanvasLayout();
}

RectTransform::Layout RectTransform::LayoutIn(const Layout& parent) const {
    const Rect& p = parent.rect;
    Vec2 lo = p.min() + Mul(anchorMin, p.size());
    Vec2 hi = p.min() + Mul(anchorMax, p.size());
    Vec2 size = (hi - lo) + sizeDelta;
    // With a parent 800 wide from 0, both anchors and the pivot at 0.5, a size delta of 100 and an
    // offset of 20, the pivot lands at 420 and the rect spans 370 to 470.
    Vec2 pivotAt = lo + Mul(hi - lo, pivot) + anchoredPosition();
    const Transform& t = transform();
    Affine2 local = Affine2::Trs(pivotAt, t.localRotation(), t.localScale().xy());
    // The rect starts at minus pivot times size, which puts the pivot at the origin, so the local
    // rotation and scale act about it before the parent's map applies.
    return {parent.toCanvas * local, Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}};
}

RectTransform::Layout RectTransform::CanvasLayout() {
    Vec2 size = Canvas::CanvasSize();
    return {Affine2{}, Rect{0, 0, size.x, size.y}};
}

}  // namespace bt
