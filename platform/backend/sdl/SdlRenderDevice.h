#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "platform/backend/sdl/SdlDrawList.h"
#include "platform/backend/sdl/SdlSpriteCache.h"
#include "platform/render/RenderDevice.h"

namespace bt {

class SdlWindow;
class SdlTextCache;
class SdlAtlas;
class SdlFontLibrary;

// Draws sprites, solid quads and text with SDL_Renderer onto the window, a frame at a time (what
// a frame covers up is not drawn at all). Sprites and fonts are loaded when first drawn; a
// missing sprite shows as a magenta rectangle. Frames and textures belong to the thread that
// opened the window's renderer; text layouts, sprite sizes and the output size touch no GL state
// and may be asked from another thread while nothing draws.
class SdlRenderDevice : public RenderDevice {
  public:
    SdlRenderDevice(SdlWindow& window, std::string assetDir, SdlFontLibrary& fonts);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    [[nodiscard]] Vec2 OutputSize() const override;
    void BeginFrame(Color clear) override;
    void DrawSprite(const SpriteDraw& draw) override;
    void DrawText(const TextDraw& draw) override;
    [[nodiscard]] TextLayout LayoutText(std::string_view text, int pixelSize, bool bold,
                                        float maxWidth) override;
    [[nodiscard]] Vec2 SpriteNativeSize(std::string_view sprite) override;
    void EndFrame() override;
    // Drops every texture: the new scene rasterizes what it draws, so the old scene's art and the
    // new one's are never held together.
    void SceneChanged() override;

    // The raster of art the first frame draws as it is over w x h pixels, being made elsewhere.
    void AdoptFirstArt(std::string_view sprite, int w, int h,
                       std::future<SdlSpriteCache::Prepared> raster);
    // Sprite and label textures held now.
    [[nodiscard]] size_t CachedTextures() const;
    // The runs of draws with one texture and state the last frame made: GL calls, roughly.
    [[nodiscard]] size_t DrawBatches() const { return list_.batches(); }
    // The next frame drawn is shown no sooner than that moment of SdlSeconds(): frames are shown
    // when they are due, however long each took to draw.
    void PresentAt(double seconds) { presentAt_ = seconds; }
    // The next frame is drawn whole, not just where it changed: what the window showed may be
    // lost.
    void Invalidate() { list_.Invalidate(); }
    // One pixel of the frame drawn so far (for checks and screenshots); slow.
    [[nodiscard]] Color ReadPixel(int x, int y);

  private:
    // Hands the quads drawn so far to SDL.
    void Flush();
    // Whether the renderer still holds a frame's pixels once it is shown, so that the next one
    // need only be drawn where it differs: the software renderer draws into the window's surface,
    // and software GL on X11 copies its back buffer to the window; a GPU's driver may swap
    // buffers and leave the back one as it likes.
    [[nodiscard]] bool KeepsFrames() const;

    SdlWindow& window_;
    std::unique_ptr<SdlAtlas> atlas_;  // before the caches that hold places in it
    std::unique_ptr<SdlSpriteCache> sprites_;
    std::unique_ptr<SdlTextCache> texts_;
    SdlDrawList list_;
    uint64_t frames_ = 0;
    double presentAt_ = 0;
    void (*finishGl_)() = nullptr;  // glFinish, when the renderer draws with GL
    bool keepChecked_ = false;
};

}  // namespace bt
