/*
 * Puts a raster's pixels in the atlas, falling back to a texture of its own.
 */
#include "platform/backend/sdl/SdlRaster.h"

namespace bt {

SdlRaster SdlRaster::Of(SDL_Renderer* renderer, SdlAtlas& atlas, SDL_Surface& pixels, bool packed) {
    SdlRaster raster;
    if (packed) raster.slot_ = atlas.Add(pixels);
    if (raster.slot_) {
        raster.src_ = raster.slot_.rect();
        return raster;
    }
    raster.own_.reset(SDL_CreateTextureFromSurface(renderer, &pixels));
    if (!raster.own_) return {};
    SDL_SetTextureBlendMode(raster.own_.get(), SDL_BLENDMODE_BLEND);
    raster.src_ = {0, 0, pixels.w, pixels.h};
    // Reported though it lies outside the atlas: SdlRenderDevice::Flush tells the draw list of
    // changed pixels from this record.
    atlas.Written(raster.own_.get(), raster.src_);
    return raster;
}

}  // namespace bt
