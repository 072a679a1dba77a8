#include "platform/backend/sdl/SdlSpriteCache.h"

#include <SDL_image.h>

#include <bit>
#include <cstdio>

#include "platform/backend/sdl/SdlOpaqueArea.h"

namespace bt {

namespace {
constexpr size_t kMaxTextures = 256;
constexpr long kHalfResolutionPixels = 300'000;
constexpr size_t kMaxTextureBytes = size_t{24} << 20;
// A panel hidden for ten seconds of drawing is rasterized again when it shows; a screen that
// holds still draws no frames, so it keeps its art however long it is looked at.
constexpr uint64_t kIdleFrames = 600;
// A sprite given more than this many new exact rasters within kResizeWindow frames is taken to be
// changing size, and is drawn from shared stepped rasters until its size has held still as long.
constexpr int kMaxExactPerWindow = 6;
constexpr uint64_t kResizeWindow = 60;

bool IsSvg(std::string_view path) {
    return path.size() >= 4 && path.substr(path.size() - 4) == ".svg";
}

bool ScreenSized(int w, int h) {
    return static_cast<long>(w) * h > kHalfResolutionPixels;
}

}  // namespace

SdlSpriteCache::SdlSpriteCache(SDL_Renderer* renderer, std::string assetDir, SdlAtlas& atlas)
    : renderer_(renderer),
      atlas_(atlas),
      assetDir_(std::move(assetDir)),
      textures_(kMaxTextures, kMaxTextureBytes) {}

int SdlSpriteCache::RasterSize(int drawn, int other) {
    // Screen-sized art (backgrounds) is soft by design: half resolution, stretched up, looks the
    // same and takes a quarter of the time to rasterize.
    if (ScreenSized(drawn, other)) drawn = (drawn + 1) / 2;
    if (drawn <= 32) return std::max(drawn, 1);
    int step = 1 << (std::bit_width(static_cast<unsigned>(drawn)) - 5);
    return (drawn + step - 1) / step * step;
}

bool SdlSpriteCache::KnownMissing(std::string_view sprite) {
    key_.assign(sprite);
    return !missing_.empty() && missing_.count(key_) > 0;
}

void SdlSpriteCache::ReportMissing(std::string_view sprite, const char* why) {
    auto [it, added] = missing_.emplace(sprite);
    if (added) std::fprintf(stderr, "bricktown: %s sprite %s\n", why, it->c_str());
}

SurfacePtr SdlSpriteCache::Read(const std::string& path, bool svg, int w, int h, const char*& why) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        why = "missing";
        return nullptr;
    }
    SurfacePtr surface(svg ? IMG_LoadSizedSVG_RW(file, w, h) : IMG_Load_RW(file, 0));
    SDL_RWclose(file);
    if (!surface) why = "unreadable";
    return surface;
}

SurfacePtr SdlSpriteCache::Load(std::string_view sprite, int w, int h) {
    const char* why = nullptr;
    SurfacePtr surface = Read(assetDir_ + "/" + std::string(sprite), IsSvg(sprite), w, h, why);
    if (!surface) ReportMissing(sprite, why);
    return surface;
}

SurfacePtr SdlSpriteCache::Stretched(SurfacePtr surface, int w, int h) {
    SurfacePtr stretched(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, surface->format->format));
    if (!stretched || SDL_SoftStretchLinear(surface.get(), nullptr, stretched.get(), nullptr) != 0)
        return nullptr;
    return stretched;
}

bool SdlSpriteCache::SettledSize(std::string_view sprite, int w, int h) {
    Resizing& r = resizing_[std::string(sprite)];
    bool held = r.lastW == w && r.lastH == h;
    r.lastW = w;
    r.lastH = h;
    if (r.moving) {
        // A size asked again once the size has stopped changing for a while is where the art
        // rests; a new size, even after a pause (the next burst of an effect), is more motion.
        if (!held) r.movingUntil = frame_ + kResizeWindow;
        if (!held || frame_ < r.movingUntil) return false;
        r = {frame_, 1, 0, false, w, h};
        return true;
    }
    if (frame_ - r.since > kResizeWindow) {
        r.since = frame_;
        r.made = 0;
    }
    if (r.made < kMaxExactPerWindow) {
        ++r.made;
        return true;
    }
    r.moving = true;
    r.movingUntil = frame_ + kResizeWindow;
    return false;
}

void SdlSpriteCache::SetKey(std::string_view sprite, char kind, int w, int h) {
    key_.assign(sprite);
    key_ += kind;
    key_ += std::to_string(w);
    key_ += 'x';
    key_ += std::to_string(h);
}

SdlSpriteCache::Texture SdlSpriteCache::Get(std::string_view sprite, int w, int h, bool asIs) {
    if (w <= 0 || h <= 0 || KnownMissing(sprite)) return {};
    bool svg = IsSvg(sprite);
    // Art gets a raster of exactly the size it asks for: drawn as it is, that raster is copied
    // texel for pixel (filtering every frame is the dearest part of drawing on software GL);
    // scaling, it is the one its resting look uses too, so a panel opening and the panel at rest
    // share it. Screen-sized art is rasterized at half size (it is soft by design), and drawn as
    // it is it is stretched to its size once.
    bool screenSized = ScreenSized(w, h);
    bool exactSize = svg && (!screenSized || asIs);
    // Small art drawn as it is shares the atlas, so that, say, every brick goes to GL in one call.
    bool packed = exactSize && asIs && SdlAtlas::Fits(w, h);
    if (exactSize) {
        SetKey(sprite, packed ? '@' : screenSized ? '#' : '=', w, h);
        if (Entry* cached = textures_.Find(key_)) return Drawn(*cached, asIs);
    }
    bool exact = exactSize && SettledSize(sprite, w, h);
    int rw = !svg ? 0 : exact && !screenSized ? w : RasterSize(w, h);
    int rh = !svg ? 0 : exact && !screenSized ? h : RasterSize(h, w);
    if (!exact) {
        SetKey(sprite, '=', rw, rh);
        if (Entry* cached = textures_.Find(key_)) return Drawn(*cached, false);
    }
    bool pixelExact = exact && asIs;
    Prepared raster = TakePrepared();
    // The SVG rasterizer keeps the file's shape; an exact raster takes the box's, as the
    // stretched art would, so that drawn as it is or scaling it covers the same pixels.
    if (!raster.surface) raster = Made(Load(sprite, rw, rh), exact ? w : 0, h);
    if (!raster.surface) return {};
    const SDL_Surface& pixels = *raster.surface;
    Entry entry;
    entry.raster = SdlRaster::Of(renderer_, atlas_, *raster.surface, packed && exact);
    if (!entry.raster) return {};
    if (pixelExact && !entry.raster.packed())
        SDL_SetTextureScaleMode(entry.raster.texture(), SDL_ScaleModeNearest);
    SDL_Rect src = entry.raster.src();
    entry.opaqueArea = raster.opaqueArea;
    entry.opaque = entry.opaqueArea.w == pixels.w && entry.opaqueArea.h == pixels.h;
    entry.opaqueArea.x += src.x;
    entry.opaqueArea.y += src.y;
    size_t bytes = static_cast<size_t>(pixels.w) * static_cast<size_t>(pixels.h) * 4;
    return Drawn(textures_.Insert(key_, std::move(entry), bytes), pixelExact);
}

SdlSpriteCache::Prepared SdlSpriteCache::Made(SurfacePtr loaded, int w, int h) {
    Prepared raster;
    raster.surface = Finished(std::move(loaded), w, h);
    if (raster.surface) raster.opaqueArea = OpaqueArea(*raster.surface);
    return raster;
}

SurfacePtr SdlSpriteCache::Finished(SurfacePtr surface, int w, int h) {
    if (!surface) return nullptr;
    // The SVG rasterizer gives RGBA bytes; software GL samples only BGRA textures (the renderer's
    // own layout) on its fast paths, so the pixels are put in that order once here.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!surface) return nullptr;
    }
    if (w > 0 && (surface->w != w || surface->h != h))
        surface = Stretched(std::move(surface), w, h);
    return surface;
}

SdlSpriteCache::Prepared SdlSpriteCache::Prepare(const std::string& assetDir,
                                                 const std::string& sprite, int w, int h) {
    if (!IsSvg(sprite) || !ScreenSized(w, h)) return {};
    const char* why = nullptr;
    return Made(Read(assetDir + "/" + sprite, true, RasterSize(w, h), RasterSize(h, w), why), w, h);
}

void SdlSpriteCache::Adopt(std::string_view sprite, int w, int h, std::future<Prepared> raster) {
    SetKey(sprite, '#', w, h);
    prepared_.emplace(key_, std::move(raster));
}

SdlSpriteCache::Prepared SdlSpriteCache::TakePrepared() {
    auto it = prepared_.find(key_);
    if (it == prepared_.end()) return {};
    Prepared raster = it->second.get();
    prepared_.erase(it);
    return raster;
}

SdlSpriteCache::Texture SdlSpriteCache::Drawn(const Entry& entry, bool pixelExact) {
    return {entry.raster.texture(), entry.raster.src(), entry.opaque, pixelExact, entry.opaqueArea};
}

void SdlSpriteCache::EndFrame() {
    // Art prepared for the first frame and not drawn there (the window came up at another size)
    // is of no more use.
    prepared_.clear();
    ++frame_;
    textures_.Tick();
    textures_.DropUnusedFor(kIdleFrames);
}

void SdlSpriteCache::Clear() {
    textures_.Clear();
    resizing_.clear();
}

Vec2 SdlSpriteCache::NativeSize(std::string_view sprite) {
    if (KnownMissing(sprite)) return {};
    if (auto it = native_.find(key_); it != native_.end()) return it->second;
    SurfacePtr surface = Load(sprite, 0, 0);
    Vec2 size =
        surface ? Vec2{static_cast<float>(surface->w), static_cast<float>(surface->h)} : Vec2{};
    if (surface) native_.emplace(std::string(sprite), size);
    return size;
}

}  // namespace bt
