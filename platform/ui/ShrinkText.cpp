#include "platform/ui/ShrinkText.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Utf8.h"
#include "platform/ui/Canvas.h"

namespace bt {

namespace {
constexpr float kFitSlack = 0.01f;  // pixels: float noise must not reject an exact fit
// Advances and line heights grow almost in proportion to the size; hinting rounds each glyph by
// a pixel or so, which this margin covers with room to spare.
constexpr float kScaleSlack = 1.08f;
}  // namespace

int ShrinkText::LargestThatCouldFit(RenderDevice& device, Vec2 boxPixels, float scale) const {
    int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(maxSize) * scale)));
    // Unwrapped: every paragraph on one line, as wide as all its lines would be together.
    TextLayout unwrapped = device.LayoutText(text, px, bold, 0);
    float paragraphs = static_cast<float>(unwrapped.lines.size());
    float widest = 0;
    float total = 0;
    for (const TextLine& line : unwrapped.lines) {
        widest = std::max(widest, line.width);
        total += line.width;
    }
    float height = unwrapped.lineHeight;
    if (paragraphs <= 0 || height <= 0 || total <= 0) return maxSize;
    // At size s (as a share f of the largest) the paragraphs take at least one line each, and
    // wrapped they cover at least their whole width in lines of the box's width.
    float f = boxPixels.y / (paragraphs * height);
    if (wrap)
        f = std::min(f, std::sqrt(boxPixels.x * boxPixels.y / (total * height)));
    else
        f = std::min(f, boxPixels.x / widest);
    if (f >= 1) return maxSize;
    return std::clamp(static_cast<int>(static_cast<float>(maxSize) * f * kScaleSlack) + 1, minSize,
                      maxSize);
}

ShrinkText::Layout ShrinkText::LayOut(RenderDevice& device, int size, Vec2 boxPixels,
                                      float scale) const {
    int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
    TextLayout laid = device.LayoutText(text, px, bold, wrap ? boxPixels.x : 0);
    Layout out;
    out.size = size;
    size_t shownEnd = 0;
    size_t shownUpTo = 0;  // bytes, the line breaks and spaces the shown lines take included
    float widest = 0;
    for (const TextLine& line : laid.lines) {
        if (laid.lineHeight * static_cast<float>(out.lines + 1) > boxPixels.y + kFitSlack) break;
        ++out.lines;
        shownUpTo = line.next;
        shownEnd = line.end;
        widest = std::max(widest, line.width);
    }
    out.shown.assign(text, 0, shownEnd);
    out.whole =
        Utf8::CodePoints(std::string_view(text).substr(0, shownUpTo)) == Utf8::CodePoints(text) &&
        widest <= boxPixels.x + kFitSlack;
    return out;
}

Text::Shown ShrinkText::Arrange(RenderDevice& device, Vec2 box) {
    float scale = Canvas::ScaleFactor();
    Settings now{text, box, scale, fontSize, bestFit, minSize, maxSize, wrap, bold};
    bool keep = (laidOut_ && now == laidOutFor_) || (bestFit && maxSize < minSize);
    if (!keep) {
        // Fit at the canvas scale alone, so a panel scaling open does not change the layout.
        Vec2 boxPixels = box * scale;
        if (!bestFit) {
            layout_ = LayOut(device, fontSize, boxPixels, scale);
        } else {
            // Wrapping makes fit not monotonic in size, so walk down instead of bisecting, from
            // the largest size that could fit at all.
            for (int size = LargestThatCouldFit(device, boxPixels, scale); size >= minSize;
                 --size) {
                layout_ = LayOut(device, size, boxPixels, scale);
                if (layout_.whole) break;
            }
        }
        laidOutFor_ = std::move(now);
        laidOut_ = true;
        VisibleLines = layout_.lines;
    }
    if (!laidOut_) return {fontSize, {}};
    return {layout_.size, layout_.shown};
}

}  // namespace bt
