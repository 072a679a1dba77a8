#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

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
    float rasterScale = 1;  // rasterized at size * rasterScale and drawn at size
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

// A text label laid out inside a box, wrapped to its width. Left and right alignment are the
// start and the end of a line: a right-to-left paragraph set to the left ends up on the right.
struct TextDraw {
    std::string_view text;  // UTF-8
    int pixelSize = 16;
    Color color{};
    Vec2 center;  // of the box, output pixels
    Vec2 size;    // of the box, output pixels
    float rotation = 0;
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;
    // alpha 0: no outline. Under color's alpha, which fades the whole label.
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0;  // output pixels
    const RectI* clip = nullptr;
    bool bold = false;
    // pixelSize, the box and the outline are laid out and rasterized rasterScale times as large
    // as drawn, and the result is drawn scaled back to the box.
    float rasterScale = 1;
};

// One line of a laid-out text, as byte offsets into that text.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;   // past the last byte drawn: trailing spaces and the line break stay out
    size_t next = 0;  // where the following line starts
    float width = 0;  // pixels
};

// How a text breaks into lines at one size: every line is lineHeight pixels tall.
struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0;
    Vec2 size;  // the widest line, by the height of all lines
};

// What a backend draws with. The headless backend draws nothing but answers the same questions.
class RenderDevice {
  public:
    virtual ~RenderDevice() = default;
    [[nodiscard]] virtual Vec2 OutputSize() const = 0;
    virtual void BeginFrame(Color clear) = 0;
    virtual void DrawSprite(const SpriteDraw& draw) = 0;
    virtual void DrawText(const TextDraw& draw) = 0;
    // The lines the text breaks into at that size, wrapped to maxWidth (<= 0: only at line
    // breaks), as DrawText would draw them. An empty text is one empty line.
    [[nodiscard]] virtual TextLayout LayoutText(std::string_view text, int pixelSize, bool bold,
                                                float maxWidth) = 0;
    // The sprite's own size in pixels (an SVG's width and height attributes).
    [[nodiscard]] virtual Vec2 SpriteNativeSize(std::string_view sprite) = 0;
    virtual void EndFrame() = 0;
    // The active scene was replaced: art only the old scene drew may be let go.
    virtual void SceneChanged() {}
};

}  // namespace bt
