#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/sdl/SdlHandles.h"
#include "platform/core/Vec.h"

namespace bt {

class SdlFontLibrary;

// Turns UTF-8 text into an SDL surface: wrapped, aligned, outlined, with Arabic reordered and
// shaped right to left. Measuring takes the same path as drawing, so the sizes agree.
class SdlTextRasterizer {
  public:
    struct Style {
        int pixelSize = 16;
        bool bold = false;
        SDL_Color color{255, 255, 255, 255};
        int wrapWidth = 0;  // pixels; 0: only explicit line breaks
        int align = 0;      // 0 left, 1 centre, 2 right, for the lines of a wrapped block
        int outline = 0;    // pixels drawn around the glyphs, in outlineColor
        SDL_Color outlineColor{0, 0, 0, 255};
    };

    explicit SdlTextRasterizer(SdlFontLibrary& fonts) : fonts_(fonts) {}

    // nullptr when there is nothing to draw or no font. An outline grows the surface by
    // `outline` pixels on every side.
    SurfacePtr Render(std::string_view text, const Style& style);
    // The size of the block Render would make without an outline.
    Vec2 Measure(std::string_view text, int pixelSize, bool bold, int wrapWidth);

  private:
    SurfacePtr RenderPlain(const Style& style, int outline, SDL_Color color);
    SurfacePtr RenderBidi(const Style& style, int outline, SDL_Color color);
    SurfacePtr RenderBidiLine(const std::string& line, const Style& style, int outline,
                              SDL_Color color);
    Vec2 MeasureBidiLine(const std::string& line, int pixelSize, bool bold);
    // Picks and sets up the font for one run of a mixed line.
    TTF_Font* FontForRun(const std::string& run, bool rtl, int pixelSize, bool bold, int outline);
    // Lines of the current text, broken at '\n' and greedily at spaces to fit wrapWidth.
    void WrapLines(int pixelSize, bool bold, int wrapWidth);

    SdlFontLibrary& fonts_;
    std::string text_;  // NUL-terminated copy for SDL_ttf
    std::vector<std::string> lines_;
};

}  // namespace bt
