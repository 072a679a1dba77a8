#include "platform/backend/sdl/SdlLineShaper.h"

#include <algorithm>

#include "platform/backend/sdl/BidiText.h"
#include "platform/text/Utf8.h"

namespace bt {

namespace {
bool IsArabicFace(FontFace face) {
    return face == FontFace::Arabic || face == FontFace::ArabicBold;
}
}  // namespace

FontFace SdlLineShaper::FaceFor(char32_t c, bool rtl, int pixelSize, bool bold) {
    FontFace arabic = bold ? FontFace::ArabicBold : FontFace::Arabic;
    if (BidiText::IsArabic(c)) return arabic;
    if (rtl) {
        TTF_Font* font = fonts_.Get(arabic, pixelSize);
        if (font && TTF_GlyphIsProvided32(font, c)) return arabic;
    }
    return bold ? FontFace::TextBold : FontFace::Text;
}

std::vector<SdlLineShaper::Piece> SdlLineShaper::Pieces(std::string_view line, bool rtlParagraph,
                                                        int pixelSize, bool bold) {
    std::vector<BidiText::Run> runs;
    if (BidiText::HasArabic(line))
        runs = BidiText::VisualRuns(line, rtlParagraph);
    else if (!line.empty())
        runs.push_back({std::string(line), false});
    std::vector<Piece> pieces;
    for (const BidiText::Run& run : runs) {
        size_t first = pieces.size();
        std::string_view text = run.text;
        for (size_t at = 0; at < text.size();) {
            size_t next = Utf8::Next(text, at);
            FontFace face = FaceFor(Utf8::Decode(text, at), run.rtl, pixelSize, bold);
            if (pieces.size() == first || pieces.back().face != face)
                pieces.push_back({"", face, run.rtl});
            pieces.back().text.append(text.substr(at, next - at));
            at = next;
        }
        // A right-to-left run shows its first piece rightmost.
        if (run.rtl)
            std::reverse(pieces.begin() + static_cast<std::ptrdiff_t>(first), pieces.end());
    }
    return pieces;
}

TTF_Font* SdlLineShaper::Font(const Piece& piece, int pixelSize, int outline) {
    bool arabic = IsArabicFace(piece.face);
    TTF_Font* font = fonts_.Get(piece.face, pixelSize, outline);
    if (!font && arabic) {
        // Without the Arabic face its letters show as boxes, but the rest of the line still reads.
        arabic = false;
        font = fonts_.Get(piece.face == FontFace::ArabicBold ? FontFace::TextBold : FontFace::Text,
                          pixelSize, outline);
    }
    if (!font) return nullptr;
    // Fonts are shared by every piece, so each one sets its own direction and script.
    TTF_SetFontDirection(font, piece.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    // "Zzzz" is unknown: the shaper then uses its default rules, right for Latin and Chinese.
    TTF_SetFontScriptName(font, arabic ? "Arab" : "Zzzz");
    return font;
}

float SdlLineShaper::Width(std::string_view line, bool rtlParagraph, int pixelSize, bool bold) {
    int width = 0;
    for (const Piece& piece : Pieces(line, rtlParagraph, pixelSize, bold)) {
        int w = 0;
        int h = 0;
        if (TTF_Font* font = Font(piece, pixelSize);
            font && TTF_SizeUTF8(font, piece.text.c_str(), &w, &h) == 0)
            width += w;
    }
    return static_cast<float>(width);
}

}  // namespace bt
