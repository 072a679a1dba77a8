#pragma once

#include <functional>

#include "platform/backend/sdl/SdlFramePacer.h"
#include "platform/backend/sdl/SdlRenderThread.h"
#include "platform/render/RenderDevice.h"

namespace bt {

// What the game draws through in the desktop build. Every call goes on to the device behind it,
// but a finished frame is drawn on the render thread, and shown there when the pacer has it due,
// while the game's thread finishes its frame and sleeps out the rest of it. Any call after that
// waits until the frame is shown, so the device, its caches and its fonts are never used from
// two threads at once. `presentAt` is told, on the render thread before each frame is drawn,
// when that frame is due.
class SdlThreadedDevice : public RenderDevice {
  public:
    SdlThreadedDevice(RenderDevice& device, SdlRenderThread& thread, const SdlFramePacer& pacer,
                      std::function<void(double)> presentAt)
        : device_(device), thread_(thread), pacer_(pacer), presentAt_(std::move(presentAt)) {}

    [[nodiscard]] Vec2 OutputSize() const override;
    void BeginFrame(Color clear) override;
    void DrawSprite(const SpriteDraw& draw) override;
    void DrawText(const TextDraw& draw) override;
    [[nodiscard]] TextLayout LayoutText(std::string_view text, int pixelSize, bool bold,
                                        float maxWidth) override;
    [[nodiscard]] Vec2 SpriteNativeSize(std::string_view sprite) override;
    void EndFrame() override;
    void SceneChanged() override;

  private:
    RenderDevice& device_;
    SdlRenderThread& thread_;
    const SdlFramePacer& pacer_;
    std::function<void(double)> presentAt_;
};

}  // namespace bt
