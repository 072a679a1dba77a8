#pragma once

namespace bt {

// The size of the drawing surface in pixels, as the running engine's backend reports it.
class Screen {
  public:
    // 0 when no engine is running.
    [[nodiscard]] static float width();
    [[nodiscard]] static float height();
};

}  // namespace bt
