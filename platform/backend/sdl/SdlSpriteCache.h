#pragma once

#include <future>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/backend/sdl/LruCache.h"
#include "platform/backend/sdl/SdlAtlas.h"
#include "platform/backend/sdl/SdlHandles.h"
#include "platform/backend/sdl/SdlRaster.h"
#include "platform/core/Vec.h"
#include "platform/render/RenderDevice.h"

namespace bt {

// Sprite textures loaded at first draw: SVGs rasterized at the size they are asked for, PNGs as
// they are. Art drawn unturned at that size is copied texel for pixel, small art from the pages
// of an atlas; turned or scaling art is filtered from a raster of the same size. Art that keeps
// changing size (a tween on its size) shares rasters in steps of about 6% instead, so it does not
// rasterize every frame. Bounded by count and pixel memory, and what has not been drawn for some
// seconds of drawn frames goes; a missing file is reported once and then remembered.
class SdlSpriteCache {
  public:
    // The atlas outlives the cache.
    SdlSpriteCache(SDL_Renderer* renderer, std::string assetDir, SdlAtlas& atlas);

    struct Texture {
        SDL_Texture* texture = nullptr;  // nullptr: the sprite cannot be loaded
        SDL_Rect src{};                  // the sprite's pixels in the texture
        bool opaque = false;             // every pixel fully opaque: drawn without blending
        bool pixelExact = false;         // exactly w x h, sampled texel for pixel
        RectI opaqueArea;                // texture pixels every one of which is fully opaque
    };
    // The texture for a sprite drawn at w x h pixels. `asIs`: drawn unturned at exactly that
    // size, so it can be rasterized (or, screen-sized, stretched) to it once and copied texel
    // for pixel.
    Texture Get(std::string_view sprite, int w, int h, bool asIs);
    // Width and height the file declares; zero when it cannot be loaded.
    Vec2 NativeSize(std::string_view sprite);

    // The raster Get makes of screen-sized art drawn as it is at w x h, made on any thread (it
    // touches nothing shared), so that the first frame's background can be made while the window
    // comes up. Empty when the art cannot be made here; Get then makes it and reports why.
    struct Prepared {
        SurfacePtr surface;
        RectI opaqueArea;
    };
    [[nodiscard]] static Prepared Prepare(const std::string& assetDir, const std::string& sprite,
                                          int w, int h);
    // Hands over a raster being prepared for the first frame: a Get of that art drawn as it is at
    // w x h before the frame ends takes it instead of making its own.
    void Adopt(std::string_view sprite, int w, int h, std::future<Prepared> raster);

    // One more frame was drawn; art not drawn for a while is let go.
    void EndFrame();
    void Clear();
    [[nodiscard]] size_t size() const { return textures_.size(); }

    // The raster size of one side of a sprite drawn `drawn` by `other` pixels: never smaller,
    // at most about 1/16 larger, except that screen-sized art is rasterized at half size.
    [[nodiscard]] static int RasterSize(int drawn, int other);

  private:
    struct Entry {
        SdlRaster raster;
        bool opaque = false;
        RectI opaqueArea;  // in the raster's texture
    };

    // Reads a sprite file, an SVG rasterized at w x h; on failure `why` says what went wrong.
    // Touches nothing shared.
    [[nodiscard]] static SurfacePtr Read(const std::string& path, bool svg, int w, int h,
                                         const char*& why);
    // Reads a sprite file and reports it, once, when it cannot.
    SurfacePtr Load(std::string_view sprite, int w, int h);
    [[nodiscard]] static SurfacePtr Stretched(SurfacePtr surface, int w, int h);
    // A loaded raster in the textures' pixel layout, stretched to w x h when w > 0.
    [[nodiscard]] static SurfacePtr Finished(SurfacePtr surface, int w, int h);
    // A loaded raster finished as above, with its opaque area found; empty when nothing loaded.
    [[nodiscard]] static Prepared Made(SurfacePtr loaded, int w, int h);
    // The prepared raster under key_, if one was handed over.
    [[nodiscard]] Prepared TakePrepared();
    [[nodiscard]] bool KnownMissing(std::string_view sprite);
    // Sets key_ to one raster of the sprite: '=' rasterized at w x h, '#' stretched to it, '@'
    // rasterized at w x h into the atlas.
    void SetKey(std::string_view sprite, char kind, int w, int h);
    [[nodiscard]] static Texture Drawn(const Entry& entry, bool pixelExact);
    // Whether a new exact raster of this sprite at w x h may be made now, or its size is on the
    // move.
    [[nodiscard]] bool SettledSize(std::string_view sprite, int w, int h);
    void ReportMissing(std::string_view sprite, const char* why);

    SDL_Renderer* renderer_;
    SdlAtlas& atlas_;
    std::string assetDir_;
    // New exact rasters of one sprite: how many were made since `since`; once too many were,
    // it is moving until the size it was last asked at has held for a while.
    struct Resizing {
        uint64_t since = 0;
        int made = 0;
        uint64_t movingUntil = 0;
        bool moving = false;
        int lastW = 0;
        int lastH = 0;
    };
    LruCache<Entry> textures_;
    std::unordered_map<std::string, Resizing> resizing_;
    uint64_t frame_ = 0;
    std::unordered_map<std::string, Vec2> native_;
    std::unordered_map<std::string, std::future<Prepared>> prepared_;
    std::unordered_set<std::string> missing_;
    std::string key_;
};

}  // namespace bt
