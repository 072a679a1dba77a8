#include "platform/backend/sdl/SdlTextRasterizer.h"

#include <algorithm>

#include "platform/backend/sdl/BidiText.h"
#include "platform/backend/sdl/SdlFontLibrary.h"

namespace bt {

namespace {
FontFace TextFace(bool bold) {
    return bold ? FontFace::TextBold : FontFace::Text;
}

SurfacePtr NewSurface(int w, int h) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32,
                                                     SDL_PIXELFORMAT_ARGB8888));
}

// Pieces laid side by side never overlap, so they are copied rather than blended: blending
// onto the transparent canvas would darken the antialiased edges.
void Place(SDL_Surface* piece, SDL_Surface* onto, int x, int y) {
    SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
    SDL_Rect dst{x, y, piece->w, piece->h};
    SDL_BlitSurface(piece, nullptr, onto, &dst);
}
}  // namespace

SurfacePtr SdlTextRasterizer::Render(std::string_view text, const Style& style) {
    if (text.empty()) return nullptr;
    text_.assign(text);
    bool bidi = BidiText::HasArabic(text_);
    SurfacePtr fill = bidi ? RenderBidi(style, 0, style.color) : RenderPlain(style, 0, style.color);
    if (!fill || style.outline <= 0) return fill;
    SurfacePtr outline = bidi ? RenderBidi(style, style.outline, style.outlineColor)
                              : RenderPlain(style, style.outline, style.outlineColor);
    if (!outline) return fill;
    SDL_SetSurfaceBlendMode(fill.get(), SDL_BLENDMODE_BLEND);
    SDL_Rect dst{style.outline, style.outline, fill->w, fill->h};
    SDL_BlitSurface(fill.get(), nullptr, outline.get(), &dst);
    return outline;
}

SurfacePtr SdlTextRasterizer::RenderPlain(const Style& style, int outline, SDL_Color color) {
    TTF_Font* font = fonts_.Get(TextFace(style.bold), style.pixelSize, outline);
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, style.align);
    int wrap = style.wrapWidth > 0 ? style.wrapWidth + 2 * outline : 0;
    return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(font, text_.c_str(), color, wrap));
}

Vec2 SdlTextRasterizer::Measure(std::string_view text, int pixelSize, bool bold, int wrapWidth) {
    TTF_Font* font = fonts_.Get(TextFace(bold), pixelSize);
    if (!font) return {};
    if (text.empty()) return {0, static_cast<float>(TTF_FontHeight(font))};
    text_.assign(text);
    if (BidiText::HasArabic(text_)) {
        WrapLines(pixelSize, bold, wrapWidth);
        Vec2 size;
        for (const auto& line : lines_) {
            Vec2 l = MeasureBidiLine(line, pixelSize, bold);
            size = {std::max(size.x, l.x), size.y + l.y};
        }
        return size;
    }
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font, text_.c_str(), &w, &h);
    bool oneLine = text_.find('\n') == std::string::npos && (wrapWidth <= 0 || w <= wrapWidth);
    if (oneLine) return {static_cast<float>(w), static_cast<float>(h)};
    // SDL_ttf keeps its line breaking to itself; asking it to draw is the only exact answer.
    Style style;
    style.pixelSize = pixelSize;
    style.bold = bold;
    style.wrapWidth = wrapWidth;
    SurfacePtr block = RenderPlain(style, 0, style.color);
    return block ? Vec2{static_cast<float>(block->w), static_cast<float>(block->h)} : Vec2{};
}

TTF_Font* SdlTextRasterizer::FontForRun(const std::string& run, bool rtl, int pixelSize, bool bold,
                                        int outline) {
    if (rtl || BidiText::HasArabic(run)) {
        FontFace face = bold ? FontFace::ArabicBold : FontFace::Arabic;
        if (TTF_Font* font = fonts_.Get(face, pixelSize, outline)) {
            TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
            // "Zzzz" is unknown: the shaper then guesses, as it does for every other run.
            TTF_SetFontScriptName(font, rtl ? "Arab" : "Zzzz");
            return font;
        }
    }
    return fonts_.Get(TextFace(bold), pixelSize, outline);
}

Vec2 SdlTextRasterizer::MeasureBidiLine(const std::string& line, int pixelSize, bool bold) {
    int width = 0;
    int ascent = 0;
    int below = 0;
    for (const auto& run : BidiText::VisualRuns(line)) {
        TTF_Font* font = FontForRun(run.text, run.rtl, pixelSize, bold, 0);
        int w = 0;
        int h = 0;
        if (!font || TTF_SizeUTF8(font, run.text.c_str(), &w, &h) != 0) continue;
        width += w;
        ascent = std::max(ascent, TTF_FontAscent(font));
        below = std::max(below, h - TTF_FontAscent(font));
    }
    if (ascent + below == 0)
        if (TTF_Font* font = fonts_.Get(TextFace(bold), pixelSize)) ascent = TTF_FontHeight(font);
    return {static_cast<float>(width), static_cast<float>(ascent + below)};
}

void SdlTextRasterizer::WrapLines(int pixelSize, bool bold, int wrapWidth) {
    lines_.clear();
    size_t start = 0;
    while (start <= text_.size()) {
        size_t end = std::min(text_.find('\n', start), text_.size());
        std::string_view paragraph(text_.data() + start, end - start);
        std::string current;
        size_t wordStart = 0;
        while (wordStart <= paragraph.size()) {
            size_t wordEnd = std::min(paragraph.find(' ', wordStart), paragraph.size());
            std::string_view word = paragraph.substr(wordStart, wordEnd - wordStart);
            std::string candidate =
                current.empty() ? std::string(word) : current + ' ' + std::string(word);
            if (current.empty() || wrapWidth <= 0 ||
                MeasureBidiLine(candidate, pixelSize, bold).x <= static_cast<float>(wrapWidth)) {
                current = std::move(candidate);
            } else {
                lines_.push_back(std::move(current));
                current = std::string(word);
            }
            wordStart = wordEnd + 1;
        }
        lines_.push_back(std::move(current));
        start = end + 1;
    }
}

SurfacePtr SdlTextRasterizer::RenderBidiLine(const std::string& line, const Style& style,
                                             int outline, SDL_Color color) {
    struct Piece {
        SurfacePtr surface;
        int ascent;
    };
    std::vector<Piece> pieces;
    int width = 0;
    int ascent = 0;
    int below = 0;
    for (const auto& run : BidiText::VisualRuns(line)) {
        TTF_Font* font = FontForRun(run.text, run.rtl, style.pixelSize, style.bold, outline);
        if (!font) continue;
        SurfacePtr s(TTF_RenderUTF8_Blended(font, run.text.c_str(), color));
        if (!s) continue;
        int a = TTF_FontAscent(font);
        width += s->w;
        ascent = std::max(ascent, a);
        below = std::max(below, s->h - a);
        pieces.push_back({std::move(s), a});
    }
    if (pieces.empty()) {
        // An empty line still takes its height in a paragraph.
        TTF_Font* font = fonts_.Get(TextFace(style.bold), style.pixelSize, outline);
        return font ? NewSurface(1, TTF_FontHeight(font)) : nullptr;
    }
    SurfacePtr out = NewSurface(width, ascent + below);
    int x = 0;
    for (const auto& p : pieces) {
        Place(p.surface.get(), out.get(), x, ascent - p.ascent);
        x += p.surface->w;
    }
    return out;
}

SurfacePtr SdlTextRasterizer::RenderBidi(const Style& style, int outline, SDL_Color color) {
    WrapLines(style.pixelSize, style.bold, style.wrapWidth);
    std::vector<SurfacePtr> lines;
    int width = 0;
    int height = 0;
    for (const auto& line : lines_) {
        if (SurfacePtr s = RenderBidiLine(line, style, outline, color)) {
            width = std::max(width, s->w);
            height += s->h;
            lines.push_back(std::move(s));
        }
    }
    if (lines.empty()) return nullptr;
    SurfacePtr out = NewSurface(width, height);
    int y = 0;
    for (const auto& s : lines) {
        int x = style.align == 1 ? (width - s->w) / 2 : style.align == 2 ? width - s->w : 0;
        Place(s.get(), out.get(), x, y);
        y += s->h;
    }
    return out;
}

}  // namespace bt
