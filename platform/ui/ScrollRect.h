#pragma once

#include <optional>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Vec.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"

namespace bt {

// A scroll view: the content rect moves inside the viewport, which clips everything under it.
// The event system drives it with pointer drags (past its drag threshold, so taps still reach
// buttons inside) and the wheel; after a drag the content glides on and slows down. The content
// is kept inside the viewport (a hard clamp); content smaller than the viewport sits at its top
// (vertical) and left (horizontal). Runs on unscaled time, so lists scroll in paused panels.
class ScrollRect : public Component {
  public:
    Weak<RectTransform> content;
    Weak<RectTransform> viewport;  // empty: this object's own rect
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the glide speed left after one second
    float scrollSensitivity = 60;     // canvas units per wheel notch

    [[nodiscard]] RectTransform* viewRect() const;
    // Content units per second, in the content's parent space.
    [[nodiscard]] Vec2 velocity() const { return velocity_; }
    [[nodiscard]] bool dragging() const { return dragging_; }

    // 0..1 per axis: x 0 shows the left end, y 0 the bottom end, y 1 the top end.
    [[nodiscard]] Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    // Pointer hooks, screen pixels; the event system calls them.
    void BeginDrag(Vec2 screenPoint);
    void Drag(Vec2 screenPoint);
    void EndDrag();
    // Wheel notches: positive scrolls towards the top (or the left end).
    void Scroll(float wheel);

    // Moves the content back inside the viewport along the scrolling axes; returns whether it had
    // to move, per axis.
    std::pair<bool, bool> Clamp();

    void LateUpdate() override;

  private:
    // Content and viewport rects, both in the content's parent space.
    struct Bounds {
        Rect content;
        Rect view;
    };
    [[nodiscard]] std::optional<Bounds> ComputeBounds() const;
    void MoveContent(Vec2 localPosition);

    Vec2 velocity_{};
    bool dragging_ = false;
    Vec2 dragStartPointer_{};  // canvas units
    Vec2 dragStartContent_{};
    Vec2 lastContent_{};
};

}  // namespace bt
