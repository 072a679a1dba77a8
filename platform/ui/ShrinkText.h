#pragma once

#include <string>

#include "platform/ui/Text.h"

namespace bt {

// A label for long or changing texts: help paragraphs, panel notes, button captions in any
// language. With best fit it lays the text out at each size from maxSize down to minSize and
// takes the first at which every character shows in its rect; when no size does, it stays at
// minSize and draws only the lines that fit. An upside-down range (maxSize below minSize) lays
// nothing out and the last layout stays on screen. Without best fit: one layout at fontSize.
class ShrinkText : public Text {
  public:
    int VisibleLines = 0;  // lines the current layout shows

  protected:
    [[nodiscard]] Shown Arrange(RenderDevice& device, Vec2 box) override;

  private:
    struct Settings {
        std::string text;
        Vec2 box;
        float scale = 0;
        int fontSize = 0;
        bool bestFit = false;
        int minSize = 0;
        int maxSize = 0;
        bool wrap = false;
        bool bold = false;
        friend bool operator==(const Settings&, const Settings&) = default;
    };
    struct Layout {
        int size = 0;
        std::string shown;  // the lines that fit, as drawn
        int lines = 0;
        bool whole = false;  // every character shows and no line is wider than the rect
    };
    [[nodiscard]] Layout LayOut(RenderDevice& device, int size, Vec2 boxPixels, float scale) const;
    // A size above which the text cannot fit the box, from one layout at the largest size.
    [[nodiscard]] int LargestThatCouldFit(RenderDevice& device, Vec2 boxPixels, float scale) const;

    Settings laidOutFor_;
    bool laidOut_ = false;
    Layout layout_;
};

}  // namespace bt
