#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace bt {

class Canvas;
class Image;

// On a background canvas that carries on beside a letterboxed frame: while the scene's backdrop
// dims the frame behind a panel, the strips beside it dim as much, so a panel stands out on the
// whole screen and not only inside the frame.
class BesideDim : public Component {
  public:
    Image* dim = nullptr;  // the scene's backdrop; lives as long as the scene
    void Start() override;
    void LateUpdate() override;

  private:
    Canvas* canvas_ = nullptr;
    Color veil_{};  // the veil beside the frame with nothing dimmed
};

}  // namespace bt
