#include "platform/backend/sdl/SdlRenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl/SdlAtlas.h"
#include "platform/backend/sdl/SdlFramePacer.h"
#include "platform/backend/sdl/SdlSpriteCache.h"
#include "platform/backend/sdl/SdlTextCache.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/core/Memory.h"

namespace bt {

namespace {
// Clamping first keeps values outside 0..1 from wrapping around in the byte; 0.5 gives 127.5,
// which rounds to 128.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

int Round(float v) {
    return static_cast<int>(std::lround(v));
}

constexpr Color kMissing{1, 0, 1, 1};
// How often, in drawn frames, the memory the caches let go of is handed back: labels come and go
// as counters change, and the holes they leave would stay resident however long the town is
// left open.
constexpr uint64_t kReturnMemoryFrames = 600;
}  // namespace

SdlRenderDevice::SdlRenderDevice(SdlWindow& window, std::string assetDir, SdlFontLibrary& fonts)
    : window_(window),
      atlas_(std::make_unique<SdlAtlas>(window.renderer())),
      sprites_(std::make_unique<SdlSpriteCache>(window.renderer(), std::move(assetDir), *atlas_)),
      texts_(std::make_unique<SdlTextCache>(window.renderer(), fonts, *atlas_)) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(window.renderer(), &info) == 0 &&
        std::string_view(info.name) == "opengl")
        finishGl_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
}

SdlRenderDevice::~SdlRenderDevice() = default;

bool SdlRenderDevice::KeepsFrames() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(window_.renderer(), &info) != 0) return false;
    std::string_view name = info.name;
    if (name == "software") return true;
    const char* video = SDL_GetCurrentVideoDriver();
    if (name != "opengl" || !video || std::string_view(video) != "x11") return false;
    // Asked with the renderer's context current, as it is once a frame has been shown.
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString =
        reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* gl = getString ? getString(kGlRenderer) : nullptr;
    std::string_view driver = gl ? gl : "";
    return driver.find("llvmpipe") != std::string_view::npos ||
           driver.find("softpipe") != std::string_view::npos;
}

Vec2 SdlRenderDevice::OutputSize() const {
    return window_.OutputSize();
}

void SdlRenderDevice::BeginFrame(Color clear) {
    list_.Begin(ToSdl(clear));
    SDL_RenderSetClipRect(window_.renderer(), nullptr);
}

void SdlRenderDevice::Flush() {
    for (const auto& [texture, pixels] : atlas_->TakeWritten()) list_.Changed(texture, pixels);
    Vec2 size = OutputSize();
    list_.Flush(window_.renderer(), Round(size.x), Round(size.y));
}

void SdlRenderDevice::EndFrame() {
    Flush();
    if (presentAt_ > 0) {
        // GL draws when it is told to show the frame: finished first, the frame is shown when it
        // is due, however long its pixels took.
        SDL_RenderFlush(window_.renderer());
        if (finishGl_) finishGl_();
        SleepUntil(presentAt_);
    }
    SDL_RenderPresent(window_.renderer());
    if (!keepChecked_) {
        keepChecked_ = true;
        list_.SetKeepsFrames(KeepsFrames());
    }
    sprites_->EndFrame();
    texts_->EndFrame();
    if (++frames_ % kReturnMemoryFrames == 0) ReturnFreedMemory();
}

void SdlRenderDevice::AdoptFirstArt(std::string_view sprite, int w, int h,
                                    std::future<SdlSpriteCache::Prepared> raster) {
    sprites_->Adopt(sprite, w, h, std::move(raster));
}

size_t SdlRenderDevice::CachedTextures() const {
    return sprites_->size() + texts_->size();
}

void SdlRenderDevice::SceneChanged() {
    sprites_->Clear();
    texts_->Clear();
}

namespace {
// The pivot is measured from the top left of dst and may lie outside it: a 100 by 20 sprite
// centred on (50, 10) and filled to 0.25 has a dst 25 wide, yet still turns about (50, 10).
SdlDrawList::Quad Placed(const SpriteDraw& d, const SDL_FRect& dst, SDL_Color color) {
    SdlDrawList::Quad q;
    q.dst = dst;
    q.angle = -d.rotation;
    // The filled part keeps its place in the whole quad, which turns about its own centre.
    q.pivot = {d.center.x - dst.x, d.center.y - dst.y};
    q.color = color;
    // This choice suits plain colour; DrawSprite decides again for textures, whose pixels may be
    // see-through.
    q.blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (d.clip) {
        q.clipped = true;
        q.clip = *d.clip;
    }
    return q;
}
}  // namespace

void SdlRenderDevice::DrawSprite(const SpriteDraw& d) {
    if (d.tint.a <= 0 || d.size.x <= 0 || d.size.y <= 0 || d.fillAmount <= 0) return;
    float fill = std::min(d.fillAmount, 1.0f);
    SDL_FRect whole{d.center.x - d.size.x / 2, d.center.y - d.size.y / 2, d.size.x * fill,
                    d.size.y};
    if (d.sprite.empty()) {
        list_.Add(Placed(d, whole, ToSdl(d.tint)));
        return;
    }
    bool asIs = d.rotation == 0 && d.rasterScale == 1;
    // The raster is requested at the full size whatever the fill, so a bar that is filling up does
    // not ask for a new size at each step.
    SdlSpriteCache::Texture sprite = sprites_->Get(d.sprite, Round(d.size.x * d.rasterScale),
                                                   Round(d.size.y * d.rasterScale), asIs);
    if (!sprite.texture) {
        list_.Add(Placed(d, whole, ToSdl({kMissing.r, kMissing.g, kMissing.b, d.tint.a})));
        return;
    }
    SDL_FRect dst = whole;
    SDL_Rect src = sprite.src;
    // Cropped by the same fraction as dst, so the art is cut off rather than squeezed: 200 texels
    // at 0.25 leave 50. A tiny fill still keeps one column.
    src.w = std::max(1, Round(static_cast<float>(src.w) * fill));
    if (sprite.pixelExact) {
        // Texel for pixel only on whole pixels, at the raster's own size.
        dst = {std::round(dst.x), std::round(dst.y), static_cast<float>(src.w),
               static_cast<float>(src.h)};
    }
    SdlDrawList::Quad q = Placed(d, dst, ToSdl(d.tint));
    q.texture = sprite.texture;
    q.src = src;
    // Half the full requested size, so neither the fill nor the snapping of dst to whole pixels
    // moves the pivot.
    q.pivot = {d.size.x / 2, d.size.y / 2};
    // Opaque art (backgrounds) skips blending, the dearest part of a full-screen quad, unless it
    // is fading.
    q.blend = sprite.opaque && q.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    q.scale = sprite.pixelExact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    q.opaqueArea = sprite.opaqueArea;
    list_.Add(q);
}

void SdlRenderDevice::DrawText(const TextDraw& d) {
    if (d.text.empty() || d.pixelSize <= 0 || d.color.a <= 0) return;
    SdlTextRasterizer::Style style;
    style.pixelSize = d.pixelSize;
    style.bold = d.bold;
    style.color = ToSdl(d.color);
    // Laid out and rasterized rasterScale times as large, then drawn scaled by `shrink`.
    float rs = d.rasterScale > 0 ? d.rasterScale : 1.0f;
    float shrink = 1 / rs;
    style.wrapWidth = d.wrap && d.size.x > 0 ? Round(d.size.x * rs) : 0;
    style.boxWidth = std::max(0, Round(d.size.x * rs));
    // The alignment counts along rows of three: 5 gives column 2 and row 1, the right edge at
    // middle height.
    int column = static_cast<int>(d.align) % 3;
    int row = static_cast<int>(d.align) / 3;
    style.align = column;
    if (d.outline.a > 0 && d.outlineWidth > 0) {
        // A thin outline that would round to 0 still gets one pixel.
        style.outline = std::max(1, Round(d.outlineWidth * rs));
        style.outlineColor = ToSdl(d.outline);
    }
    bool asIs = d.rotation == 0 && rs == 1;
    SdlTextCache::Texture t = texts_->Get(d.text, style, asIs);
    if (!t.texture) return;
    // The block of lines, not the ink around it (outlines, descenders), lines up with the box.
    float left = d.center.x - d.size.x / 2;
    float top = d.center.y - d.size.y / 2;
    // The cache measures in raster pixels; with a rasterScale of 2, a block 80 wide takes 40 on
    // screen.
    Vec2 block = t.block * shrink;
    float x = column == 0   ? left
              : column == 1 ? d.center.x - block.x / 2
                            : left + d.size.x - block.x;
    float y = row == 0 ? top : row == 1 ? d.center.y - block.y / 2 : top + d.size.y - block.y;
    // The block starts at (t.x, t.y) inside the raster, so the quad moves back by that much for
    // the block itself to land on the aligned position.
    x -= static_cast<float>(t.x) * shrink;
    y -= static_cast<float>(t.y) * shrink;
    if (asIs) {
        // Unturned text lands on whole pixels, drawn texel for pixel: half-pixel offsets would
        // blur it.
        x = std::round(x);
        y = std::round(y);
    }
    SdlDrawList::Quad q;
    q.texture = t.texture;
    q.src = t.src;
    q.dst = {x, y, static_cast<float>(t.src.w) * shrink, static_cast<float>(t.src.h) * shrink};
    q.angle = -d.rotation;
    // Text turns about the centre of its box, not of its ink, so the pivot is taken after the
    // quad's corner is final.
    q.pivot = {d.center.x - x, d.center.y - y};
    // White leaves the raster's text and outline colours as they are; the text's alpha fades both
    // together.
    q.color = {255, 255, 255, style.color.a};
    q.scale = asIs ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    if (d.clip) {
        q.clipped = true;
        q.clip = *d.clip;
    }
    list_.Add(q);
}

TextLayout SdlRenderDevice::LayoutText(std::string_view text, int pixelSize, bool bold,
                                       float maxWidth) {
    // A maxWidth of zero or less is passed as 0, the value DrawText also gives when wrapping is
    // off.
    return texts_->Layout(text, pixelSize, bold, maxWidth > 0 ? Round(maxWidth) : 0);
}

Vec2 SdlRenderDevice::SpriteNativeSize(std::string_view sprite) {
    return sprites_->NativeSize(sprite);
}

Color SdlRenderDevice::ReadPixel(int x, int y) {
    // Quads still waiting in the list have to reach the renderer first, or the pixel would lack
    // them.
    Flush();
    SDL_Rect rect{x, y, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(window_.renderer(), &rect, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    // Alpha is the top byte: 0x80FF0000 splits into red 0xFF0000 and an alpha of 128 / 255, about
    // 0.5. If the read fails without writing, the pixel stays all zero.
    return Color::FromRgb(pixel & 0xffffff, static_cast<float>(pixel >> 24) / 255.0f);
}

}  // namespace bt
