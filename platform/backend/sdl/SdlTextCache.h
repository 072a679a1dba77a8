#pragma once

#include <string>
#include <string_view>

#include "platform/backend/sdl/LruCache.h"
#include "platform/backend/sdl/SdlFontLibrary.h"
#include "platform/backend/sdl/SdlHandles.h"
#include "platform/backend/sdl/SdlTextRasterizer.h"
#include "platform/core/Vec.h"

namespace bt {

// Rendered labels kept as textures, keyed by everything that changes their pixels (text, face,
// size, colour, wrap width, alignment, outline); alpha is applied when drawing, so a fade reuses
// one texture. Least recently used entries go first.
class SdlTextCache {
  public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
    };

    explicit SdlTextCache(SDL_Renderer* renderer);

    // The texture for the text in that style; its colour's alpha is ignored. Empty on failure.
    Texture Get(std::string_view text, const SdlTextRasterizer::Style& style);
    Vec2 Measure(std::string_view text, int pixelSize, bool bold, int wrapWidth);

  private:
    struct Entry {
        TexturePtr texture;
        int w = 0;
        int h = 0;
    };
    SDL_Renderer* renderer_;
    SdlFontLibrary fonts_;
    SdlTextRasterizer rasterizer_{fonts_};
    LruCache<Entry> textures_;
    LruCache<Vec2> measures_;
    std::string key_;
};

}  // namespace bt
