/*
 * Looks labels and layouts up by a string key and has the rasterizer make those not found. A
 * label's raster becomes a texture, or a place in the atlas, and is kept with the offsets needed
 * to draw it. Both lookups build their key in the same scratch string, which must stay unchanged
 * until the insert.
 */
#include "platform/backend/sdl/SdlTextCache.h"

#include <array>

namespace bt {

namespace {
constexpr size_t kMaxTextures = 256;
constexpr size_t kMaxTextureBytes = size_t{8} << 20;
constexpr size_t kMaxLayouts = 512;
constexpr uint64_t kIdleFrames = 600;

// Binary fields after the text; ints only, so there are no padding bytes in the key.
template <size_t N>
void AppendFields(std::string& key, const std::array<int, N>& fields) {
    key += '\0';
    key.append(reinterpret_cast<const char*>(fields.data()), sizeof(int) * N);
}

// Packs red 255, green 128, blue 0 as 0xFF8000; alpha is left out, so it cannot split the key.
int Rgb(SDL_Color c) {
    return (c.r << 16) | (c.g << 8) | c.b;
}
}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, SdlFontLibrary& fonts, SdlAtlas& atlas)
    : renderer_(renderer),
      atlas_(atlas),
      rasterizer_(fonts),
      textures_(kMaxTextures, kMaxTextureBytes),
      layouts_(kMaxLayouts, kMaxLayouts) {}

SdlTextCache::Texture SdlTextCache::Get(std::string_view text,
                                        const SdlTextRasterizer::Style& style, bool exact) {
    key_.assign(text);
    // The outline's alpha is baked into the pixels and so belongs in the key; with no outline its
    // colour counts as 0.
    int outlineColor = style.outline > 0 ? Rgb(style.outlineColor) << 8 | style.outlineColor.a : 0;
    AppendFields<9>(key_, {style.pixelSize, style.bold, Rgb(style.color), style.wrapWidth,
                           style.boxWidth, style.align, style.outline, outlineColor, exact});
    if (Entry* hit = textures_.Find(key_)) return hit->info;
    SdlTextRasterizer::Style opaque = style;
    // Rasterized opaque, or a label first asked for mid-fade would stay faint in the cache.
    opaque.color.a = 255;
    SdlTextRasterizer::Block block = rasterizer_.Render(text, opaque);
    // Failures are not cached, so the next call tries again.
    if (!block.surface) return {};
    const SDL_Surface& pixels = *block.surface;
    Entry entry;
    entry.raster = SdlRaster::Of(renderer_, atlas_, *block.surface, exact);
    if (!entry.raster) return {};
    entry.info = {entry.raster.texture(), entry.raster.src(), block.x, block.y, block.size};
    size_t bytes = static_cast<size_t>(pixels.w) * static_cast<size_t>(pixels.h) * 4;
    return textures_.Insert(key_, std::move(entry), bytes).info;
}

void SdlTextCache::EndFrame() {
    textures_.Tick();
    textures_.DropUnusedFor(kIdleFrames);
}

const TextLayout& SdlTextCache::Layout(std::string_view text, int pixelSize, bool bold,
                                       int wrapWidth) {
    key_.assign(text);
    AppendFields<3>(key_, {pixelSize, bold, wrapWidth});
    if (TextLayout* hit = layouts_.Find(key_)) return *hit;
    return layouts_.Insert(key_, rasterizer_.Layout(text, pixelSize, bold, wrapWidth));
}

}  // namespace bt
