#include "platform/backend/sdl/SdlTextCache.h"

#include <array>

namespace bt {

namespace {
constexpr size_t kMaxTextures = 256;
constexpr size_t kMaxTextureBytes = size_t{32} << 20;
constexpr size_t kMaxMeasures = 512;

// Binary fields after the text; ints only, so there are no padding bytes in the key.
template <size_t N>
void AppendFields(std::string& key, const std::array<int, N>& fields) {
    key += '\0';
    key.append(reinterpret_cast<const char*>(fields.data()), sizeof(int) * N);
}

int Rgb(SDL_Color c) {
    return (c.r << 16) | (c.g << 8) | c.b;
}
}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer)
    : renderer_(renderer),
      textures_(kMaxTextures, kMaxTextureBytes),
      measures_(kMaxMeasures, kMaxMeasures) {}

SdlTextCache::Texture SdlTextCache::Get(std::string_view text,
                                        const SdlTextRasterizer::Style& style) {
    key_.assign(text);
    int outlineColor = style.outline > 0 ? Rgb(style.outlineColor) << 8 | style.outlineColor.a : 0;
    AppendFields<7>(key_, {style.pixelSize, style.bold, Rgb(style.color), style.wrapWidth,
                           style.align, style.outline, outlineColor});
    if (Entry* hit = textures_.Find(key_)) return {hit->texture.get(), hit->w, hit->h};
    SdlTextRasterizer::Style opaque = style;
    opaque.color.a = 255;
    SurfacePtr surface = rasterizer_.Render(text, opaque);
    if (!surface) return {};
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    size_t bytes = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4;
    Entry& e = textures_.Insert(key_, {std::move(texture), surface->w, surface->h}, bytes);
    return {e.texture.get(), e.w, e.h};
}

Vec2 SdlTextCache::Measure(std::string_view text, int pixelSize, bool bold, int wrapWidth) {
    key_.assign(text);
    AppendFields<3>(key_, {pixelSize, bold, wrapWidth});
    if (Vec2* hit = measures_.Find(key_)) return *hit;
    Vec2 size = rasterizer_.Measure(text, pixelSize, bold, wrapWidth);
    return measures_.Insert(key_, size);
}

}  // namespace bt
