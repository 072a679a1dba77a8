#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/RectTransform.h"

namespace bt {

class GameObject;
class Graphic;

// The root of a UI tree laid out on the 1080 x 1920 reference canvas, drawn behind the world
// (the level background) or in front of it (HUD, panels); inside it, hierarchy order.
// The canvas keeps the reference's scale on the shorter fit (min of width and height ratios) and
// stretches its rect to the whole screen, so on a taller or wider screen the canvas is larger
// than 1080 x 1920 in canvas units and edge anchors follow the real screen edges.
// A canvas under another canvas is a root of its own, drawn and sorted on its own.
class Canvas : public Component {
  public:
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;

    bool behindWorld = false;
    int sortingOrder = 0;  // among canvases of the same side, lower draws first

    // Draws this canvas's active tree onto the device.
    void Draw(RenderDevice& device);
    // The topmost raycast target under the screen point, clipping included, or nullptr.
    [[nodiscard]] Graphic* Raycast(Vec2 screenPoint) const;

    // Active, enabled canvases of one side in draw order (sortingOrder, then hierarchy order).
    [[nodiscard]] static std::vector<Canvas*> Sorted(bool behindWorld);

    // Screen pixels per canvas unit.
    [[nodiscard]] static float ScaleFactor();
    [[nodiscard]] static Vec2 ScreenSize();
    // The canvas in canvas units: the screen divided by the scale factor.
    [[nodiscard]] static Vec2 CanvasSize();
    // Canvas units (origin bottom left, y up) to screen pixels (origin top left, y down).
    [[nodiscard]] static Vec2 CanvasToScreen(Vec2 canvasPoint);
    [[nodiscard]] static Vec2 ScreenToCanvas(Vec2 screenPoint);

  private:
    using Visitor =
        std::function<void(GameObject&, const RectTransform::Layout&, const RectI* clip)>;
    // Depth first over active objects in draw order, with each one's layout and clip rect.
    void Walk(const Visitor& visit) const;
};

}  // namespace bt
