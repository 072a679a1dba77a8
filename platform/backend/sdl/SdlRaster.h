#pragma once

#include <SDL.h>

#include "platform/backend/sdl/SdlAtlas.h"
#include "platform/backend/sdl/SdlHandles.h"

namespace bt {

// A cached raster's pixels on the renderer's side: a place in the atlas, or a texture of its own.
class SdlRaster {
  public:
    SdlRaster() = default;
    // ARGB8888 pixels put in the atlas when `packed` and it has room, else in a texture of their
    // own; empty when neither can be made. The atlas outlives the raster.
    [[nodiscard]] static SdlRaster Of(SDL_Renderer* renderer, SdlAtlas& atlas, SDL_Surface& pixels,
                                      bool packed);

    [[nodiscard]] explicit operator bool() const { return texture() != nullptr; }
    [[nodiscard]] SDL_Texture* texture() const { return slot_ ? slot_.texture() : own_.get(); }
    // The raster's pixels in that texture.
    [[nodiscard]] SDL_Rect src() const { return src_; }
    [[nodiscard]] bool packed() const { return static_cast<bool>(slot_); }

  private:
    TexturePtr own_;
    SdlAtlas::Slot slot_;
    SDL_Rect src_{};
};

}  // namespace bt
