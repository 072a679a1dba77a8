#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/ui/Affine2.h"
#include "platform/ui/Rect.h"

namespace bt {

// The rect of a UI object on the reference canvas: anchors in the parent's rect, a pivot, a size
// delta, and the anchored position, which is the Transform's localPosition x, y (so position
// tweens move it). Rotation and scale of the Transform turn and scale about the pivot and compose
// through the parents. Canvas units have y up; screen pixels have y down.
class RectTransform : public Component {
  public:
    // Where an object's local space (pivot at the origin) lands on the canvas, and its rect there.
    struct Layout {
        Affine2 toCanvas;
        Rect rect;  // local, relative to the pivot

        [[nodiscard]] Vec2 CanvasPoint(Vec2 local) const { return toCanvas.Apply(local); }
        [[nodiscard]] Vec2 ScreenPoint(Vec2 local) const;
        // Pixels on screen per local unit, along the local x and y axes.
        [[nodiscard]] Vec2 ScreenScale() const;
        [[nodiscard]] Rect CanvasBounds() const;
        [[nodiscard]] Rect ScreenBounds() const;
        [[nodiscard]] bool ContainsScreen(Vec2 screenPoint) const;
    };

    Vec2 anchorMin{0.5f, 0.5f};  // 0..1 of the parent's rect
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};    // 0..1 of this rect
    Vec2 sizeDelta{100, 100};  // size beyond the anchors' span, canvas units

    [[nodiscard]] Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // Fills the parent: anchors at its corners, no size delta, no offset.
    void SetAnchorsStretch();
    void SetAnchors(Vec2 min, Vec2 max);
    // Gives the rect this size (canvas units) under the current anchors.
    void SetSize(float width, float height);

    // This object's rect in its own space (pivot at the origin), canvas units.
    [[nodiscard]] Rect rect() const;
    // Axis-aligned bounds on the canvas (units, y up) and on the screen (pixels, y down).
    [[nodiscard]] Rect CanvasRect() const;
    [[nodiscard]] Rect ScreenRect() const;
    // Centre of the rect in screen pixels, where a finger taps the object.
    [[nodiscard]] Vec2 ScreenCenter() const;
    // Whether the screen point falls inside the rect as drawn, rotation and scale included.
    [[nodiscard]] bool Contains(Vec2 screenPoint) const;

    [[nodiscard]] Layout ComputeLayout() const;
    // The layout of the rect this one is anchored in: the parent's, or the whole canvas.
    [[nodiscard]] Layout ParentLayout() const;
    // This rect's layout when its parent's layout is `parent`.
    [[nodiscard]] Layout LayoutIn(const Layout& parent) const;
    // The layout of a canvas root: the whole screen in canvas units, origin bottom left.
    [[nodiscard]] static Layout CanvasLayout();
};

}  // namespace bt
