#pragma once

#include "platform/core/Vec.h"
#include "platform/render/RenderDevice.h"

namespace bt {

// The screen the game is laid out on: a portrait frame inside the drawing surface. Up to 3:4
// the frame is the whole surface; on anything wider it is a 3:4 frame of the full height in the
// middle, and only backgrounds draw beside it. The world, the canvases and the pointer all map
// through the frame.
class Screen {
  public:
    static constexpr float kMaxAspect = 3.0f / 4.0f;  // the widest frame, width over height

    // The frame's size in pixels; 0 when no engine is running.
    [[nodiscard]] static float width();
    [[nodiscard]] static float height();
    // The frame in surface pixels (origin top left).
    [[nodiscard]] static RectI frame();
    // The whole drawing surface in pixels, the frame and what lies beside it.
    [[nodiscard]] static Vec2 surface();
    // Whether the surface is wider than the frame, so something lies beside it.
    [[nodiscard]] static bool letterboxed();

    // The frame on a surface of that size: whole pixels, exactly in the middle.
    [[nodiscard]] static RectI FrameOf(Vec2 surface);
};

}  // namespace bt
