/*
 * Scrolls by rewriting the content's anchored position, with both rects measured in the content's
 * parent space so that an offset can be added to it directly. Drags, the wheel, the glide and
 * jumps to a normalized position all finish in Clamp, which pulls the content back into the
 * viewport. Drag builds up the velocity that LateUpdate spends once EndDrag has run. BeginDrag has
 * to come first, since Drag does nothing without it.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"

namespace bt {

namespace {
constexpr float kStopSpeed = 1;  // content units per second under which a glide ends

// How far the content must move along one axis to sit inside the view.
float ClampOffset(float contentMin, float contentMax, float viewMin, float viewMax, bool alignMax) {
    // Content that fits is pinned to one edge: 0 to 100 in a view of 0 to 300 moves by 200 with
    // alignMax, so the upper edges meet.
    if (contentMax - contentMin <= viewMax - viewMin)
        return alignMax ? viewMax - contentMax : viewMin - contentMin;
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMax < viewMax) return viewMax - contentMax;
    return 0;
}

// Content from -50 with size 500 in a view from 0 with size 300 has 200 of room and gives 0.25.
// Content without room gives 0, which also avoids dividing by zero.
float Normalized(float contentMin, float contentSize, float viewMin, float viewSize) {
    float room = contentSize - viewSize;
    return room > 0 ? std::clamp((viewMin - contentMin) / room, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return gameObject().GetComponent<RectTransform>();
}

std::optional<ScrollRect::Bounds> ScrollRect::ComputeBounds() const {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return std::nullopt;
    RectTransform::Layout parent = c->ParentLayout();
    auto toParent = parent.toCanvas.Inverse();
    if (!toParent) return std::nullopt;
    // The content's layout with its parent's map left out: its rect in the parent's space.
    RectTransform::Layout own = c->LayoutIn({Affine2{}, parent.rect});
    RectTransform::Layout view = v->ComputeLayout();
    // The viewport need not share the content's parent, so its corners go through the canvas into
    // that parent's space.
    Affine2 viewToParent = *toParent * view.toCanvas;
    return Bounds{Rect::Bounds(own.toCanvas.Corners(own.rect)),
                  Rect::Bounds(viewToParent.Corners(view.rect))};
}

void ScrollRect::MoveContent(Vec2 localPosition) {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 now = c->anchoredPosition();
    c->SetAnchoredPosition(
        {horizontal ? localPosition.x : now.x, vertical ? localPosition.y : now.y});
}

std::pair<bool, bool> ScrollRect::Clamp() {
    auto b = ComputeBounds();
    if (!b) return {false, false};
    // A fixed axis stays where the layout put it.
    float dx = horizontal
                   ? ClampOffset(b->content.x, b->content.xMax(), b->view.x, b->view.xMax(), false)
                   : 0;
    float dy = vertical
                   ? ClampOffset(b->content.y, b->content.yMax(), b->view.y, b->view.yMax(), true)
                   : 0;
    RectTransform* c = content.get();
    Vec2 at = c->anchoredPosition();
    c->SetAnchoredPosition({at.x + dx, at.y + dy});
    // Tiny corrections are applied but not reported, so float noise does not stop a glide.
    return {std::fabs(dx) > 1e-4f, std::fabs(dy) > 1e-4f};
}

Vec2 ScrollRect::normalizedPosition() const {
    auto b = ComputeBounds();
    if (!b) return {};
    return {Normalized(b->content.x, b->content.width, b->view.x, b->view.width),
            Normalized(b->content.y, b->content.height, b->view.y, b->view.height)};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    auto b = ComputeBounds();
    if (!b) return;
    RectTransform* c = content.get();
    Vec2 at = c->anchoredPosition();
    float roomX = std::max(0.0f, b->content.width - b->view.width);
    float roomY = std::max(0.0f, b->content.height - b->view.height);
    // For y at 1, with content 500 high and a view of 300 from 0, the content's lower edge goes to
    // -200 and its top meets the view's top.
    float wantX = b->view.x - std::clamp(position.x, 0.0f, 1.0f) * roomX;
    float wantY = b->view.y - std::clamp(position.y, 0.0f, 1.0f) * roomY;
    MoveContent({at.x + wantX - b->content.x, at.y + wantY - b->content.y});
    velocity_ = {};
    // Content smaller than the view has no room and was just aligned at the bottom; this moves it
    // to the top.
    Clamp();
}

void ScrollRect::BeginDrag(Vec2 screenPoint) {
    RectTransform* c = content.get();
    if (!c) return;
    dragging_ = true;
    velocity_ = {};
    dragStartPointer_ = Canvas::ScreenToCanvas(screenPoint);
    dragStartContent_ = lastContent_ = c->anchoredPosition();
}

void ScrollRect::Drag(Vec2 screenPoint) {
    RectTransform* c = content.get();
    if (!dragging_ || !c) return;
    auto toParent = c->ParentLayout().toCanvas.Inverse();
    if (!toParent) return;
    // Finger travel is turned into parent units: under a parent scaled by 2, 10 canvas units move
    // the content by 5.
    Vec2 moved = toParent->ApplyVector(Canvas::ScreenToCanvas(screenPoint) - dragStartPointer_);
    // Measured from the start of the drag, not the last frame, so a finger that overshoots an end
    // must come back as far before the content follows.
    MoveContent(dragStartContent_ + moved);
    Clamp();
    // Read after the clamp, so the velocity counts only real movement and fades while the finger
    // pushes against an end.
    Vec2 now = c->anchoredPosition();
    float dt = Time::unscaledDeltaTime;
    if (dt > 0) {
        // Smoothed so the glide follows the last strokes, not one jittery frame.
        Vec2 frameVelocity = (now - lastContent_) * (1 / dt);
        // A frame of 0.02 s weighs 0.2 against the older velocity; from 0.1 s on, the newest frame
        // replaces it entirely.
        float k = std::min(1.0f, dt * 10);
        velocity_ = velocity_ * (1 - k) + frameVelocity * k;
    }
    lastContent_ = now;
}

void ScrollRect::EndDrag() {
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

void ScrollRect::Scroll(float wheel) {
    RectTransform* c = content.get();
    if (!c || wheel == 0) return;
    Vec2 at = c->anchoredPosition();
    // The vertical axis takes the wheel when both are on. With y up, lowering the content reveals
    // what lies above.
    if (vertical)
        at.y -= wheel * scrollSensitivity;
    else if (horizontal)
        at.x += wheel * scrollSensitivity;
    c->SetAnchoredPosition(at);
    velocity_ = {};
    Clamp();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c || dragging_) return;
    float dt = Time::unscaledDeltaTime;
    if (inertia && (velocity_.x != 0 || velocity_.y != 0) && dt > 0) {
        MoveContent(c->anchoredPosition() + velocity_ * dt);
        // The power makes the slowdown independent of frame rate: two steps of half a second leave
        // the same share as one of a whole second.
        velocity_ = velocity_ * std::pow(decelerationRate, dt);
        // Decay alone would only creep towards zero, so a slow glide is ended here.
        if (velocity_.Length() < kStopSpeed) velocity_ = {};
    }
    // Every frame, not only after moves: entries added to a list change the content's size.
    auto [hitX, hitY] = Clamp();
    // Only the axis that hit its end stops; the other glides on.
    if (hitX) velocity_.x = 0;
    if (hitY) velocity_.y = 0;
}

}  // namespace bt
