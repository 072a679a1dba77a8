#pragma once

#include <string>

#include "platform/core/Component.h"

namespace bt {

class ScrollRect;
class Text;

// A long text that scrolls rather than shrinks: on a label that is the content of a scroll view
// (anchored along the view's top), it keeps the label's rect as tall as the text laid out at the
// label's own size, and never shorter than the view, and brings each new text in at its top. On
// a small window (a landscape one) the text grows past its size to stay `readablePixels` tall:
// it has the room to, since it scrolls.
class ScrollingText : public Component {
  public:
    int fontSize = 40;        // canvas units, as laid out on the reference canvas
    int readablePixels = 14;  // never drawn smaller than this on screen

    // The label that is the content of `view`, filling its width, at `fontSize` canvas units.
    static Text& Create(const std::string& name, ScrollRect& view, int fontSize);

    void LateUpdate() override;

  private:
    std::string laidOut_;
    float width_ = -1;
    float scale_ = 0;
};

}  // namespace bt
