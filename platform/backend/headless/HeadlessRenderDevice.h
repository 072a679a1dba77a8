#pragma once

#include "platform/render/RenderDevice.h"

namespace bt {

// Draws nothing; measures text with a fixed advance so layout stays deterministic in tests.
class HeadlessRenderDevice : public RenderDevice {
  public:
    explicit HeadlessRenderDevice(Vec2 size) : size_(size) {}
    [[nodiscard]] Vec2 OutputSize() const override { return size_; }
    void SetOutputSize(Vec2 size) { size_ = size; }
    void BeginFrame(Color) override {}
    void DrawSprite(const SpriteDraw&) override {}
    void DrawText(const TextDraw&) override {}
    [[nodiscard]] Vec2 MeasureText(std::string_view text, int pixelSize, float maxWidth) override;
    [[nodiscard]] Vec2 SpriteNativeSize(std::string_view sprite) override;
    void EndFrame() override {}

  private:
    Vec2 size_;
};

}  // namespace bt
