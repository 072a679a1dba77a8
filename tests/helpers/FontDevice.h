#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/HeadlessRenderDevice.h"
#include "platform/backend/sdl/SdlFontLibrary.h"
#include "platform/backend/sdl/SdlTextRasterizer.h"

namespace bt {

class Scene;

// Lays text out with the system's Noto fonts, as the window build does (SDL_ttf needs no window),
// and keeps what the screen asked to draw in the order it asked.
class FontDevice : public HeadlessRenderDevice {
  public:
    struct Drawn {
        std::string sprite;  // empty for a label or a solid quad
        std::string text;    // empty for a sprite
        Vec2 center;
        Vec2 size;
        Color color;
    };
    using HeadlessRenderDevice::HeadlessRenderDevice;
    // Whether the fonts are there at all; tests skip without them.
    [[nodiscard]] bool HasFonts();
    void BeginFrame(Color) override { drawn.clear(); }
    void DrawSprite(const SpriteDraw& d) override;
    void DrawText(const TextDraw& d) override;
    [[nodiscard]] TextLayout LayoutText(std::string_view text, int pixelSize, bool bold,
                                        float maxWidth) override;

    std::vector<Drawn> drawn;  // the last frame's

  private:
    SdlFontLibrary fonts_;
    SdlTextRasterizer rasterizer_{fonts_};
};

// The headless backend drawing every frame through a FontDevice, as a window would.
class FontBackend : public HeadlessBackend {
  public:
    explicit FontBackend(Vec2 screen) : HeadlessBackend(screen), device_(screen) {}
    [[nodiscard]] bool headless() const override { return false; }
    RenderDevice& renderer() override { return device_; }
    FontDevice& device() { return device_; }

  private:
    FontDevice device_;
};

// What is wrong with the labels now on screen: each active, visible label must show its whole
// text inside its rect at the size it is drawn (laid out by `device`), at `minPixels` or more; its
// rect must lie on the screen (a scroll view's labels may run past it, clipped) and on the picture
// it sits on (a pill, a ribbon, a button; not a pop-up, which rises away). One line per fault,
// naming the label by its path and quoting its text.
[[nodiscard]] std::vector<std::string> LabelFaults(Scene& scene, RenderDevice& device,
                                                   int minPixels);

}  // namespace bt
