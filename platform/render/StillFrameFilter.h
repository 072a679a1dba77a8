#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/RenderDevice.h"

namespace bt {

// Sits in front of a real device and holds back a frame that would draw exactly what is already
// on screen, so a screen without motion costs almost nothing to keep up. Draws are recorded as
// they come and replayed to the device at EndFrame only when they differ from the last frame
// shown, or after Invalidate (the window was uncovered or resized).
class StillFrameFilter : public RenderDevice {
  public:
    explicit StillFrameFilter(RenderDevice& device) : device_(device) {}

    [[nodiscard]] Vec2 OutputSize() const override { return device_.OutputSize(); }
    void BeginFrame(Color clear) override;
    void DrawSprite(const SpriteDraw& draw) override;
    void DrawText(const TextDraw& draw) override;
    [[nodiscard]] TextLayout LayoutText(std::string_view text, int pixelSize, bool bold,
                                        float maxWidth) override {
        return device_.LayoutText(text, pixelSize, bold, maxWidth);
    }
    [[nodiscard]] Vec2 SpriteNativeSize(std::string_view sprite) override {
        return device_.SpriteNativeSize(sprite);
    }
    void EndFrame() override;
    void SceneChanged() override { device_.SceneChanged(); }

    // The next frame is drawn whatever it holds.
    void Invalidate() { shown_ = {}; }
    // Frames drawn to the device, and frames held back, since the start.
    [[nodiscard]] long drawnFrames() const { return drawn_; }
    [[nodiscard]] long heldFrames() const { return held_; }

  private:
    // One draw with its texts and clip owned, so it can be compared and replayed later.
    struct Command {
        bool text = false;
        std::string content;  // sprite path or text
        SpriteDraw sprite;
        TextDraw label;
        std::optional<RectI> clip;
        [[nodiscard]] bool operator==(const Command& other) const;
    };
    struct Frame {
        Color clear{};
        Vec2 size;
        std::vector<Command> commands;
        [[nodiscard]] bool empty() const { return size.x == 0; }
    };
    void Replay(const Frame& frame);
    Command& Next();

    RenderDevice& device_;
    Frame building_;
    Frame shown_;
    size_t used_ = 0;  // commands of building_ in use; the rest are kept to reuse their strings
    long drawn_ = 0;
    long held_ = 0;
};

}  // namespace bt
