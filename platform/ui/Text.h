#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"

namespace bt {

// A UTF-8 label laid out in its rect. With bestFit it takes the largest size from minSize to
// maxSize at which the whole text fits the rect; otherwise fontSize. Sizes are canvas units.
// Labels do not catch taps unless raycastTarget is set (a text-only button needs it).
class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 40;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;  // horizontal overflow: wrap at the rect's width, else one long line
    bool bold = false;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;

    // The size the label draws at in its current rect, best fit applied (canvas units).
    [[nodiscard]] int ResolvedFontSize(RenderDevice& device);

    void Draw(RenderDevice& device, const RectTransform::Layout& layout,
              const RectI* clip) override;

  protected:
    // What the label draws in a rect of `box` canvas units: at which size, and how much of it.
    struct Shown {
        int size = 0;
        std::string_view text;
    };
    [[nodiscard]] virtual Shown Arrange(RenderDevice& device, Vec2 box);

  private:
    [[nodiscard]] int FontSizeFor(RenderDevice& device, Vec2 box);
    // The text's laid-out size in pixels at `size` canvas units, wrapped to the box if it wraps.
    [[nodiscard]] Vec2 Measure(RenderDevice& device, int size, Vec2 boxPixels, float scale) const;
    [[nodiscard]] bool Fits(RenderDevice& device, int size, Vec2 boxPixels, float scale) const;
    // The largest size from minSize to maxSize that fits, wrapped or on one line.
    [[nodiscard]] int WrappedFit(RenderDevice& device, Vec2 boxPixels, float scale) const;
    [[nodiscard]] int LineFit(RenderDevice& device, Vec2 boxPixels, float scale) const;

    // Best fit measures many sizes; remember the answer until the text or its rect changes.
    struct FitCache {
        std::string text;
        Vec2 box;
        float scale = 0;
        int minSize = 0;
        int maxSize = 0;
        bool wrap = false;
        bool bold = false;
        int size = -1;
    } fit_;
};

}  // namespace bt
