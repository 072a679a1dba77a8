#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/sdl/SdlFontLibrary.h"
#include "platform/backend/sdl/SdlHandles.h"

namespace bt {

// Cuts one line of text into pieces of one face and one direction each, in display order, and
// sets a font up to shape a piece. Arabic letters take the Arabic face; everything else the text
// face (Chinese and Latin), except the spaces and punctuation inside an Arabic stretch that the
// Arabic face draws, so the stretch keeps one face's spacing.
class SdlLineShaper {
  public:
    struct Piece {
        std::string text;  // UTF-8, in reading order
        FontFace face = FontFace::Text;
        bool rtl = false;
        friend bool operator==(const Piece&, const Piece&) = default;
    };

    explicit SdlLineShaper(SdlFontLibrary& fonts) : fonts_(fonts) {}

    // The pieces of one line (no line breaks inside) of a paragraph, left to right on screen.
    [[nodiscard]] std::vector<Piece> Pieces(std::string_view line, bool rtlParagraph, int pixelSize,
                                            bool bold);
    // The font for the piece, set to shape it in its direction and script; nullptr without one.
    TTF_Font* Font(const Piece& piece, int pixelSize, int outline = 0);
    // The advance of the whole line in pixels.
    [[nodiscard]] float Width(std::string_view line, bool rtlParagraph, int pixelSize, bool bold);

  private:
    [[nodiscard]] FontFace FaceFor(char32_t c, bool rtl, int pixelSize, bool bold);

    SdlFontLibrary& fonts_;
};

}  // namespace bt
