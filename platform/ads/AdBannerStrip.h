#pragma once

#include "platform/core/Component.h"

namespace bt {

class RectTransform;
enum class AdPosition;

// The drawn banner: a persistent canvas (under the full-screen ad, over the game) holding a strip
// across the screen's width at its edge, about as tall as a phone's adaptive banner for the
// screen's width; it refits when the screen changes. Only the strip catches taps.
class AdBannerStrip : public Component {
  public:
    static constexpr float kHeightShare = 0.08f;  // of the canvas width
    // A wide screen (the desktop window made landscape) must not get a slab across its bottom.
    static constexpr float kMaxHeightShare = 0.06f;  // of the canvas height

    // Builds the canvas, named "adBanner", in the scene that survives loads.
    static AdBannerStrip& Create(AdPosition position);

    void Update() override;

  private:
    void Fit();

    RectTransform* strip_ = nullptr;  // our child
};

}  // namespace bt
