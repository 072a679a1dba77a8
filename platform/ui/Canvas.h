#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/ScreenLayer.h"
#include "platform/ui/RectTransform.h"

namespace bt {

class GameObject;
class Graphic;

// The root of a UI tree laid out on the 1080 x 1920 reference canvas, drawn behind the world
// (the level background) or in front of it (HUD, panels); inside it, hierarchy order.
// The canvas keeps the reference's scale on the shorter fit (min of width and height ratios) and
// stretches its rect to the whole of the screen's frame, so on a taller or wider frame the canvas
// is larger than 1080 x 1920 in canvas units and edge anchors follow the frame's edges. It draws
// and takes taps only inside the frame, unless it is a background that fills the window.
// A canvas under another canvas is a root of its own, drawn and sorted on its own.
class Canvas : public ScreenLayer {
  public:
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;

    bool behindWorld = false;
    int sortingOrder = 0;  // among canvases of the same side, lower draws first
    // A background: beside a letterboxed frame it is drawn again, copy after copy, out to the
    // window's edges.
    bool fillWindow = false;
    Color besideVeil{0, 0, 0, 0};  // laid over the copies beside the frame; alpha 0: none

    [[nodiscard]] bool drawnBehindWorld() const override { return behindWorld; }
    [[nodiscard]] int drawOrder() const override { return sortingOrder; }
    // Draws this canvas's active tree onto the device.
    void Draw(RenderDevice& device) override;
    // The topmost raycast target under the screen point, clipping included, or nullptr.
    [[nodiscard]] Graphic* Raycast(Vec2 screenPoint) const;

    // Active, enabled canvases of one side in draw order (sortingOrder, then hierarchy order).
    [[nodiscard]] static std::vector<Canvas*> Sorted(bool behindWorld);

    // Screen pixels per canvas unit.
    [[nodiscard]] static float ScaleFactor();
    // The screen's frame in pixels.
    [[nodiscard]] static Vec2 ScreenSize();
    // The canvas in canvas units: the frame divided by the scale factor.
    [[nodiscard]] static Vec2 CanvasSize();
    // Canvas units (origin bottom left of the frame, y up) to screen pixels (origin top left of
    // the window, y down).
    [[nodiscard]] static Vec2 CanvasToScreen(Vec2 canvasPoint);
    [[nodiscard]] static Vec2 ScreenToCanvas(Vec2 screenPoint);

  private:
    using Visitor =
        std::function<void(GameObject&, const RectTransform::Layout&, const RectI* clip)>;
    // Depth first over active objects in draw order, with each one's layout and clip rect, from
    // the canvas's own layout `root` and clip.
    void Walk(const Visitor& visit, const RectTransform::Layout& root,
              std::optional<RectI> clip) const;
};

}  // namespace bt
