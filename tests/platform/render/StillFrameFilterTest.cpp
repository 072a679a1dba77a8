#include "platform/render/StillFrameFilter.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/backend/headless/HeadlessRenderDevice.h"

namespace bt {
namespace {

// Counts the frames that reach the screen and what the last one drew.
struct CountingDevice : HeadlessRenderDevice {
    CountingDevice() : HeadlessRenderDevice({540, 960}) {}
    void BeginFrame(Color) override { last.clear(); }
    void DrawSprite(const SpriteDraw& d) override { last += std::string(d.sprite) + ";"; }
    void DrawText(const TextDraw& d) override { last += std::string(d.text) + ";"; }
    void EndFrame() override { ++presented; }
    int presented = 0;
    std::string last;
};

void Draw(StillFrameFilter& filter, float x, const std::string& label) {
    filter.BeginFrame({});
    SpriteDraw sprite;
    sprite.sprite = "sprites/ball/normal.svg";
    sprite.center = {x, 10};
    filter.DrawSprite(sprite);
    TextDraw text;
    text.text = label;
    filter.DrawText(text);
    filter.EndFrame();
}

TEST(StillFrameFilterTest, HoldsBackRepeatsAndShowsEveryChange) {
    CountingDevice device;
    StillFrameFilter filter(device);
    Draw(filter, 1, "04:59");
    Draw(filter, 1, "04:59");
    EXPECT_EQ(device.presented, 1);
    // The label's text is copied, so a change made in the same buffer still counts.
    Draw(filter, 1, "04:58");
    EXPECT_EQ(device.presented, 2);
    EXPECT_EQ(device.last, "sprites/ball/normal.svg;04:58;");
    Draw(filter, 2, "04:58");
    EXPECT_EQ(device.presented, 3);
    filter.Invalidate();
    Draw(filter, 2, "04:58");
    EXPECT_EQ(device.presented, 4);
    EXPECT_EQ(filter.heldFrames(), 1);
}

}  // namespace
}  // namespace bt
