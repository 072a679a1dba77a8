#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/RasterScale.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Outline.h"

namespace bt {

namespace {
constexpr float kFitSlack = 0.01f;  // pixels: float noise must not reject an exact fit

int ToPixels(float canvasSize, float scale) {
    return static_cast<int>(std::lround(canvasSize * scale));
}

bool InBox(Vec2 measured, Vec2 boxPixels) {
    return measured.x <= boxPixels.x + kFitSlack && measured.y <= boxPixels.y + kFitSlack;
}
}  // namespace

int Text::ResolvedFontSize(RenderDevice& device) {
    auto* rt = gameObject().GetComponent<RectTransform>();
    return rt ? Arrange(device, rt->rect().size()).size : fontSize;
}

Text::Shown Text::Arrange(RenderDevice& device, Vec2 box) {
    return {FontSizeFor(device, box), text};
}

Vec2 Text::Measure(RenderDevice& device, int size, Vec2 boxPixels, float scale) const {
    int px = std::max(1, ToPixels(static_cast<float>(size), scale));
    return device.LayoutText(text, px, bold, wrap ? boxPixels.x : 0).size;
}

bool Text::Fits(RenderDevice& device, int size, Vec2 boxPixels, float scale) const {
    return InBox(Measure(device, size, boxPixels, scale), boxPixels);
}

int Text::FontSizeFor(RenderDevice& device, Vec2 box) {
    if (!bestFit) return fontSize;
    // Fit at the canvas scale alone, so a panel scaling open does not change the chosen size.
    float scale = Canvas::ScaleFactor();
    if (fit_.size >= 0 && fit_.text == text && fit_.box == box && fit_.scale == scale &&
        fit_.minSize == minSize && fit_.maxSize == maxSize && fit_.wrap == wrap &&
        fit_.bold == bold)
        return fit_.size;
    Vec2 boxPixels = box * scale;
    int size = wrap ? WrappedFit(device, boxPixels, scale) : LineFit(device, boxPixels, scale);
    fit_ = {text, box, scale, minSize, maxSize, wrap, bold, std::max(size, minSize)};
    return fit_.size;
}

int Text::WrappedFit(RenderDevice& device, Vec2 boxPixels, float scale) const {
    // Wrapping makes fit not monotonic in size, so walk down from the top instead of bisecting.
    int size = maxSize;
    while (size > minSize && !Fits(device, size, boxPixels, scale)) --size;
    return size;
}

int Text::LineFit(RenderDevice& device, Vec2 boxPixels, float scale) const {
    // One line grows in step with its size: measured once at the top size, it shows about where
    // it fits, and the answer is a step or two from there (a clock changing every second would
    // otherwise be measured at every size from the top down).
    Vec2 m = Measure(device, maxSize, boxPixels, scale);
    if (InBox(m, boxPixels)) return maxSize;
    float shrink = std::min(m.x > 0 ? boxPixels.x / m.x : 1.0f, m.y > 0 ? boxPixels.y / m.y : 1.0f);
    int size = std::clamp(static_cast<int>(static_cast<float>(maxSize) * shrink), minSize,
                          std::max(minSize, maxSize - 1));
    while (size + 1 < maxSize && Fits(device, size + 1, boxPixels, scale)) ++size;
    while (size > minSize && !Fits(device, size, boxPixels, scale)) --size;
    return size;
}

void Text::Draw(RenderDevice& device, const RectTransform::Layout& layout, const RectI* clip) {
    Color tint = DrawColor();
    if (text.empty() || tint.a <= 0) return;
    Vec2 scale = layout.ScreenScale();
    Shown shown = Arrange(device, layout.rect.size());
    // The canvas scale is inside ScreenScale: the label shrinks with a scaling panel, drawn from
    // the raster of a nearby resting size rather than laid out anew at every frame's size.
    float rasterScale = RasterScale(layout.toCanvas.AxisScale().y);
    if (ToPixels(static_cast<float>(shown.size), scale.y) < 1 || shown.text.empty()) return;
    TextDraw draw;
    draw.text = shown.text;
    draw.pixelSize = ToPixels(static_cast<float>(shown.size), scale.y * rasterScale);
    draw.rasterScale = rasterScale;
    draw.color = tint;
    draw.center = layout.ScreenPoint(layout.rect.center());
    draw.size = {layout.rect.width * scale.x, layout.rect.height * scale.y};
    draw.rotation = layout.toCanvas.RotationDegrees();
    draw.align = alignment;
    draw.wrap = wrap;
    draw.bold = bold;
    draw.clip = clip;
    if (const Outline* effect = outline()) {
        // The device fades the whole label, outline included, by the tint's alpha: fading the
        // outline here as well would fade it twice, and give every frame of a fade a raster.
        draw.outline = effect->effectColor;
        draw.outlineWidth =
            std::max(std::fabs(effect->effectDistance.x), std::fabs(effect->effectDistance.y)) *
            scale.y;
    }
    device.DrawText(draw);
}

}  // namespace bt
