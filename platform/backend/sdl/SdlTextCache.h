#pragma once

#include <string>
#include <string_view>

#include "platform/backend/sdl/LruCache.h"
#include "platform/backend/sdl/SdlAtlas.h"
#include "platform/backend/sdl/SdlFontLibrary.h"
#include "platform/backend/sdl/SdlHandles.h"
#include "platform/backend/sdl/SdlRaster.h"
#include "platform/backend/sdl/SdlTextRasterizer.h"
#include "platform/core/Vec.h"
#include "platform/render/RenderDevice.h"

namespace bt {

// Rendered labels kept as textures, keyed by everything that changes their pixels (text, face,
// size, colour, wrap and box width, alignment, outline), and their layouts; alpha is applied
// when drawing, so a fade reuses one texture. Small labels drawn texel for pixel share the
// pages of an atlas. Least recently used entries go first.
class SdlTextCache {
  public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        SDL_Rect src{};  // the label's pixels in the texture
        int x = 0;       // where the block of lines starts in the label
        int y = 0;
        Vec2 block;  // size of the block of lines
    };

    // The atlas outlives the cache.
    SdlTextCache(SDL_Renderer* renderer, SdlFontLibrary& fonts, SdlAtlas& atlas);

    // The texture for the text in that style; its colour's alpha is ignored. `exact`: drawn
    // unturned at its own size, texel for pixel, so a small label may go into the atlas. Empty on
    // failure.
    Texture Get(std::string_view text, const SdlTextRasterizer::Style& style, bool exact);
    const TextLayout& Layout(std::string_view text, int pixelSize, bool bold, int wrapWidth);
    // One more frame was drawn; labels not drawn for a while (a timer's past values) are let go.
    void EndFrame();
    // Drops every texture; layouts are small and stay.
    void Clear() { textures_.Clear(); }
    [[nodiscard]] size_t size() const { return textures_.size(); }

  private:
    struct Entry {
        SdlRaster raster;
        Texture info;
    };
    SDL_Renderer* renderer_;
    SdlAtlas& atlas_;
    SdlTextRasterizer rasterizer_;
    LruCache<Entry> textures_;
    LruCache<TextLayout> layouts_;
    std::string key_;
};

}  // namespace bt
