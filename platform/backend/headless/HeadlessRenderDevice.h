#pragma once

#include "platform/render/RenderDevice.h"

namespace bt {

// Draws nothing; lays text out with a fixed advance per character and the shared line breaking,
// so layout stays deterministic in tests.
class HeadlessRenderDevice : public RenderDevice {
  public:
    explicit HeadlessRenderDevice(Vec2 size) : size_(size) {}
    [[nodiscard]] Vec2 OutputSize() const override { return size_; }
    void SetOutputSize(Vec2 size) { size_ = size; }
    void BeginFrame(Color) override {}
    void DrawSprite(const SpriteDraw&) override {}
    void DrawText(const TextDraw&) override {}
    [[nodiscard]] TextLayout LayoutText(std::string_view text, int pixelSize, bool bold,
                                        float maxWidth) override;
    [[nodiscard]] Vec2 SpriteNativeSize(std::string_view sprite) override;
    void EndFrame() override {}

  private:
    Vec2 size_;
};

}  // namespace bt
