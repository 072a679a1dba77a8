#pragma once

#include <string_view>
#include <vector>

#include "platform/backend/sdl/SdlHandles.h"
#include "platform/backend/sdl/SdlLineShaper.h"
#include "platform/core/Vec.h"
#include "platform/render/RenderDevice.h"

namespace bt {

class SdlFontLibrary;

// Turns UTF-8 text into an SDL surface: broken into lines, each line reordered (FriBidi) and
// shaped (HarfBuzz inside SDL_ttf) piece by piece, the lines aligned by their paragraph's
// direction and outlined. Every line is as tall as a line of the text face, whatever face its
// pieces use. Laying out takes the same path as drawing, so the two agree.
class SdlTextRasterizer {
  public:
    struct Style {
        int pixelSize = 16;
        bool bold = false;
        SDL_Color color{255, 255, 255, 255};
        int wrapWidth = 0;  // pixels; 0: only explicit line breaks
        int boxWidth = 0;   // pixels the lines are aligned in; narrower than a line: its width
        int align = 0;      // 0 start, 1 centre, 2 end; start is the right for right-to-left
        int outline = 0;    // pixels drawn around the glyphs, in outlineColor
        SDL_Color outlineColor{0, 0, 0, 255};
    };

    // The lines' pixels. Ink may reach past the block of lines (outlines, Arabic descenders), so
    // the block starts at (x, y) in the surface.
    struct Block {
        SurfacePtr surface;
        int x = 0;
        int y = 0;
        Vec2 size;  // of the block of lines
    };

    explicit SdlTextRasterizer(SdlFontLibrary& fonts) : fonts_(fonts), shaper_(fonts) {}

    // No surface when there is nothing to draw or no font.
    Block Render(std::string_view text, const Style& style);
    [[nodiscard]] TextLayout Layout(std::string_view text, int pixelSize, bool bold, int wrapWidth);

    // The pieces of every line, as Render shapes them (for checks of what each face holds).
    [[nodiscard]] std::vector<std::vector<SdlLineShaper::Piece>> Pieces(std::string_view text,
                                                                        int pixelSize, bool bold,
                                                                        int wrapWidth);
    // The font a piece is drawn with, set up for it.
    TTF_Font* Font(const SdlLineShaper::Piece& piece, int pixelSize) {
        return shaper_.Font(piece, pixelSize);
    }

  private:
    struct Line {
        TextLine line;
        bool rtl = false;  // of its paragraph
    };
    // The lines and their height; no lines when there is no text face.
    std::vector<Line> Lines(std::string_view text, int pixelSize, bool bold, int wrapWidth,
                            float& lineHeight);

    SdlFontLibrary& fonts_;
    SdlLineShaper shaper_;
};

}  // namespace bt
