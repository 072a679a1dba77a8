/*
 * Turns text into measured lines and, for drawing, into one surface holding fill and outline. Text
 * is split into paragraphs, broken into lines by shaped width, and each line is cut into pieces
 * that a single font can draw. Measuring and rendering share the same line breaking, so a layout
 * matches what is drawn. Rendering first places every piece, then sizes the layers to hold them
 * all, then merges the pieces by coverage.
 */
#include "platform/backend/sdl/SdlTextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/backend/sdl/BidiText.h"
#include "platform/backend/sdl/SdlFontLibrary.h"
#include "platform/ui/LineBreaker.h"

namespace bt {

namespace {
FontFace TextFace(bool bold) {
    return bold ? FontFace::TextBold : FontFace::Text;
}

// A layer of one colour, transparent until pieces are stamped on it.
SurfacePtr NewLayer(int w, int h, SDL_Color color) {
    // At least one pixel each way, since a surface without area could not be made into a texture.
    SurfacePtr layer(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32,
                                                    SDL_PIXELFORMAT_ARGB8888));
    if (layer)
        SDL_FillRect(layer.get(), nullptr,
                     SDL_MapRGBA(layer->format, color.r, color.g, color.b, 0));
    return layer;
}

// Pieces of one colour may overlap (outlines, tall Arabic glyphs on close lines), so they are
// merged by keeping the larger coverage: copying would cut one glyph with another's transparent
// box, and blending onto the transparent layer would darken the antialiased edges.
void Stamp(SDL_Surface* piece, SDL_Surface* layer, int x, int y) {
    SurfacePtr converted;
    if (piece->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(piece, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) return;
        piece = converted.get();
    }
    SDL_LockSurface(piece);
    SDL_LockSurface(layer);
    // Clips the piece to the layer: at x = -3 copying starts at piece column 3, and at x = 95 on a
    // layer 100 wide it stops after column 4.
    int x0 = std::max(0, -x);
    int x1 = std::min(piece->w, layer->w - x);
    for (int py = std::max(0, -y); py < std::min(piece->h, layer->h - y); ++py) {
        const auto* from = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(piece->pixels) + py * piece->pitch);
        auto* to =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(layer->pixels) + (py + y) * layer->pitch);
        for (int px = x0; px < x1; ++px) {
            Uint32& pixel = to[px + x];
            // The layer keeps its own colour and takes the larger alpha: 0x80 stamped over 0xC0
            // stays 0xC0. Both surfaces must be ARGB8888, with alpha in the top byte.
            pixel = (pixel & 0x00FFFFFFu) | std::max(from[px] & 0xFF000000u, pixel & 0xFF000000u);
        }
    }
    SDL_UnlockSurface(layer);
    SDL_UnlockSurface(piece);
}

// One shaped piece, with its outline when the style has one, at its place in the block.
struct Placed {
    SurfacePtr fill;
    SurfacePtr outline;
    int x = 0;
    int y = 0;
};
}  // namespace

std::vector<SdlTextRasterizer::Line> SdlTextRasterizer::Lines(std::string_view text, int pixelSize,
                                                              bool bold, int wrapWidth,
                                                              float& lineHeight) {
    std::vector<Line> lines;
    TTF_Font* base = fonts_.Get(TextFace(bold), pixelSize);
    // Without the text face there are no lines and lineHeight is left as it was, so callers set it
    // to zero first.
    if (!base) return lines;
    lineHeight = static_cast<float>(TTF_FontLineSkip(base));
    std::vector<TextLine> broken;
    for (const LineBreaker::Paragraph& p : LineBreaker::Paragraphs(text)) {
        std::string_view paragraph = text.substr(p.begin, p.end - p.begin);
        // Direction is settled once for the paragraph and carried by each of its lines; a line
        // judged alone could come out the other way.
        bool rtl = BidiText::HasArabic(paragraph) && BidiText::ParagraphIsRtl(paragraph);
        broken.clear();
        // Widths come from the shaper, in the paragraph's direction, because joined letters differ
        // in width from separate ones. The lines' begin and end count from the start of the whole
        // text, not of the paragraph.
        LineBreaker::BreakParagraph(
            text, p, static_cast<float>(wrapWidth),
            [&](std::string_view piece) { return shaper_.Width(piece, rtl, pixelSize, bold); },
            broken);
        for (const TextLine& line : broken) lines.push_back({line, rtl});
    }
    return lines;
}

TextLayout SdlTextRasterizer::Layout(std::string_view text, int pixelSize, bool bold,
                                     int wrapWidth) {
    TextLayout layout;
    for (const Line& line : Lines(text, pixelSize, bold, wrapWidth, layout.lineHeight)) {
        layout.lines.push_back(line.line);
        // The width is that of the widest line, not the wrap width, and is not rounded here.
        layout.size.x = std::max(layout.size.x, line.line.width);
    }
    layout.size.y = layout.lineHeight * static_cast<float>(layout.lines.size());
    return layout;
}

std::vector<std::vector<SdlLineShaper::Piece>> SdlTextRasterizer::Pieces(std::string_view text,
                                                                         int pixelSize, bool bold,
                                                                         int wrapWidth) {
    float lineHeight = 0;
    std::vector<std::vector<SdlLineShaper::Piece>> pieces;
    for (const Line& line : Lines(text, pixelSize, bold, wrapWidth, lineHeight))
        pieces.push_back(
            shaper_.Pieces(text.substr(line.line.begin, line.line.end - line.line.begin), line.rtl,
                           pixelSize, bold));
    return pieces;
}

SdlTextRasterizer::Block SdlTextRasterizer::Render(std::string_view text, const Style& style) {
    float lineHeight = 0;
    std::vector<Line> lines = Lines(text, style.pixelSize, style.bold, style.wrapWidth, lineHeight);
    if (lines.empty()) return {};
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.line.width);
    // A box narrower than the text does not cut it: a widest line of 120.3 in a box of 100 gives a
    // block of 121, in a box of 200 a block of 200.
    int blockWidth = std::max(style.boxWidth, static_cast<int>(std::ceil(widest)));
    int baseline = TTF_FontAscent(fonts_.Get(TextFace(style.bold), style.pixelSize));
    int o = style.outline;

    std::vector<Placed> placed;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        auto width = static_cast<int>(std::lround(line.line.width));
        // Start and end swap sides in a right-to-left paragraph.
        int align = line.rtl && style.align != 1 ? 2 - style.align : style.align;
        // For a line of 120 in a block of 200, alignment 0 starts at 0, 1 at 40 and 2 at 80. In a
        // right-to-left paragraph 0 has become 2 by now, so it starts at 80.
        int x = align == 0 ? 0 : align == 1 ? (blockWidth - width) / 2 : blockWidth - width;
        int top = static_cast<int>(std::lround(lineHeight * static_cast<float>(i)));
        std::string_view lineText = text.substr(line.line.begin, line.line.end - line.line.begin);
        for (const auto& piece : shaper_.Pieces(lineText, line.rtl, style.pixelSize, style.bold)) {
            TTF_Font* font = shaper_.Font(piece, style.pixelSize);
            if (!font) continue;
            // Every piece sits on the text face's baseline, whatever its own face's height.
            Placed p{SurfacePtr(TTF_RenderUTF8_Blended(font, piece.text.c_str(), style.color)),
                     nullptr, x, top + baseline - TTF_FontAscent(font)};
            // A piece that cannot be rendered is left out and takes no room; the rest of the line
            // still draws.
            if (!p.fill) continue;
            if (o > 0)
                if (TTF_Font* outlined = shaper_.Font(piece, style.pixelSize, o))
                    p.outline.reset(
                        TTF_RenderUTF8_Blended(outlined, piece.text.c_str(), style.outlineColor));
            // Advances by the fill's width alone, so an outlined label has the same spacing as a
            // plain one.
            x += p.fill->w;
            placed.push_back(std::move(p));
        }
    }
    // Lines with nothing to draw, such as blank ones, give an empty block.
    if (placed.empty()) return {};

    // The outline of a piece is the same shape grown by o on every side.
    int left = 0;
    // The bounds begin as the block itself and only grow, so the surface covers the whole block
    // even where no glyph reaches.
    int upper = 0;
    int right = blockWidth;
    int lower = static_cast<int>(std::ceil(lineHeight * static_cast<float>(lines.size())));
    for (const Placed& p : placed) {
        // With an outline of 2, a piece at x = 0 moves left to -2; the surface then begins two
        // pixels before the block, and block.x becomes 2.
        left = std::min(left, p.x - o);
        upper = std::min(upper, p.y - o);
        right = std::max(right, p.x + p.fill->w + o);
        lower = std::max(lower, p.y + p.fill->h + o);
    }
    Block block;
    block.x = -left;
    block.y = -upper;
    block.size = {static_cast<float>(blockWidth), lineHeight * static_cast<float>(lines.size())};
    SurfacePtr fill = NewLayer(right - left, lower - upper, style.color);
    if (!fill) return {};
    for (const Placed& p : placed) Stamp(p.fill.get(), fill.get(), p.x - left, p.y - upper);
    if (o <= 0) {
        block.surface = std::move(fill);
        return block;
    }
    // The outline needs a layer of its own, as a layer holds one colour. It has the same size and
    // origin as the fill's, so the two line up when merged.
    SurfacePtr outline = NewLayer(right - left, lower - upper, style.outlineColor);
    if (!outline) return {};
    for (const Placed& p : placed)
        if (p.outline) Stamp(p.outline.get(), outline.get(), p.x - o - left, p.y - o - upper);
    // Blending keeps the outline where the fill is transparent and mixes the two along the glyphs'
    // soft edges; a plain copy would erase the outline.
    SDL_SetSurfaceBlendMode(fill.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(fill.get(), nullptr, outline.get(), nullptr);
    block.surface = std::move(outline);
    return block;
}

}  // namespace bt
