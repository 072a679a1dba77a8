#pragma once

#include <string_view>

#include "platform/core/Vec.h"

namespace bt {

struct RectI {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// One textured (or, with no sprite, solid) quad in output pixels.
struct SpriteDraw {
    std::string_view sprite;  // asset path under assets/ ("sprites/brick.svg"); empty: solid colour
    Vec2 center;              // output pixels, origin top left
    Vec2 size;                // output pixels, before rotation
    float rotation = 0;       // degrees, counter-clockwise on screen
    Color tint{};             // multiplies the sprite; alpha included
    float fillAmount = 1;     // horizontal fill from the left edge, 0..1
    const RectI* clip = nullptr;
};

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A text label laid out inside a box, wrapped to its width.
struct TextDraw {
    std::string_view text;  // UTF-8
    int pixelSize = 16;
    Color color{};
    Vec2 center;  // of the box, output pixels
    Vec2 size;    // of the box, output pixels
    float rotation = 0;
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;
    Color outline{0, 0, 0, 0};  // alpha 0: no outline
    float outlineWidth = 0;     // output pixels
    const RectI* clip = nullptr;
    bool bold = false;
};

// What a backend draws with. The headless backend draws nothing but answers the same questions.
class RenderDevice {
  public:
    virtual ~RenderDevice() = default;
    [[nodiscard]] virtual Vec2 OutputSize() const = 0;
    virtual void BeginFrame(Color clear) = 0;
    virtual void DrawSprite(const SpriteDraw& draw) = 0;
    virtual void DrawText(const TextDraw& draw) = 0;
    // Size in pixels the text takes at that size, wrapped to maxWidth (<= 0: no wrapping).
    [[nodiscard]] virtual Vec2 MeasureText(std::string_view text, int pixelSize,
                                           float maxWidth) = 0;
    // The sprite's own size in pixels (an SVG's width and height attributes).
    [[nodiscard]] virtual Vec2 SpriteNativeSize(std::string_view sprite) = 0;
    virtual void EndFrame() = 0;
};

}  // namespace bt
