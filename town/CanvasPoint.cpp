/*
 * Converts between an object's pivot on the canvas and its anchored position under its parent.
 * Both ways need a RectTransform on the object, since the pointer is used unchecked.
 */
#include "town/CanvasPoint.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace bt {

Vec2 CanvasPointOf(const GameObject& object) {
    return object.GetComponent<RectTransform>()->ComputeLayout().CanvasPoint({});
}

Vec2 AnchoredPositionAt(const GameObject& object, Vec2 canvasPoint) {
    const RectTransform& rect = *object.GetComponent<RectTransform>();
    RectTransform::Layout parent = rect.ParentLayout();
    // A parent scaled to nothing has no inside to place in: the object keeps its place.
    auto toParent = parent.toCanvas.Inverse();
    if (!toParent) return rect.anchoredPosition();
    Vec2 local = toParent->Apply(canvasPoint);
    Vec2 size = parent.rect.size();
    Vec2 lo = parent.rect.min() + Vec2{rect.anchorMin.x * size.x, rect.anchorMin.y * size.y};
    Vec2 hi = parent.rect.min() + Vec2{rect.anchorMax.x * size.x, rect.anchorMax.y * size.y};
    // Anchored positions count from the pivot's share of the anchor rectangle. With both anchors
    // at one point the span is zero and the pivot drops out.
    Vec2 span = hi - lo;
    return local - (lo + Vec2{span.x * rect.pivot.x, span.y * rect.pivot.y});
}

}  // namespace bt
