#pragma once

namespace bt {

// Owns every live tween and advances them each frame on scaled or unscaled time.
class TweenManager {
  public:
    void Update(float scaledDelta, float unscaledDelta);
};

}  // namespace bt
