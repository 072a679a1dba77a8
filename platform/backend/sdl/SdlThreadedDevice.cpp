/*
 * Queries and draws run on the calling thread once Wait finds no job in hand, so what a posted
 * frame threw comes out of the next such call. EndFrame and SceneChanged return without waiting
 * for their own job.
 */
#include "platform/backend/sdl/SdlThreadedDevice.h"

namespace bt {

Vec2 SdlThreadedDevice::OutputSize() const {
    thread_.Wait();
    return device_.OutputSize();
}

void SdlThreadedDevice::BeginFrame(Color clear) {
    thread_.Wait();
    device_.BeginFrame(clear);
}

void SdlThreadedDevice::DrawSprite(const SpriteDraw& draw) {
    thread_.Wait();
    device_.DrawSprite(draw);
}

void SdlThreadedDevice::DrawText(const TextDraw& draw) {
    thread_.Wait();
    device_.DrawText(draw);
}

TextLayout SdlThreadedDevice::LayoutText(std::string_view text, int pixelSize, bool bold,
                                         float maxWidth) {
    thread_.Wait();
    return device_.LayoutText(text, pixelSize, bold, maxWidth);
}

Vec2 SdlThreadedDevice::SpriteNativeSize(std::string_view sprite) {
    thread_.Wait();
    return device_.SpriteNativeSize(sprite);
}

void SdlThreadedDevice::EndFrame() {
    // Taken before the hand-over and captured by value, so the job keeps this due time however
    // late it starts.
    double due = pacer_.NextDue(SdlSeconds());
    thread_.Post([this, due] {
        presentAt_(due);
        device_.EndFrame();
    });
}

// Post first waits out a frame still in hand, so its textures are not dropped while it draws.
void SdlThreadedDevice::SceneChanged() {
    // Letting go of textures is a call into the renderer too.
    thread_.Post([this] { device_.SceneChanged(); });
}

}  // namespace bt
