#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/headless/HeadlessRenderDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"

namespace bt {

// An empty scene on a headless 1080 x 1920 screen, with a front canvas and an event system.
class UiTestScene : public ::testing::Test {
  protected:
    UiTestScene() {
        engine.scenes().Register(0, "Empty", [](Scene&) {});
        engine.scenes().LoadScene(0);
        engine.scenes().ApplyPendingLoad();
        canvas = &UI::CreateCanvas("Canvas");
        events = &UI::CreateEventSystem();
    }

    HeadlessBackend& backend() { return static_cast<HeadlessBackend&>(engine.backend()); }
    void Frame() { engine.Frame(1.0f / 60); }
    // Down and up at a screen point, one frame apart, as the driver's tap does.
    void Tap(Vec2 screen) {
        backend().QueuePointerDown(screen);
        Frame();
        backend().QueuePointerUp(screen);
        Frame();
    }
    // A point-anchored box of the given size, centred at `pos` from the parent's centre.
    static RectTransform& Box(const std::string& name, RectTransform& parent, Vec2 pos, Vec2 size) {
        RectTransform& rt = UI::Create(name, parent);
        rt.SetAnchoredPosition(pos);
        rt.sizeDelta = size;
        return rt;
    }
    RectTransform& canvasRect() { return *canvas->gameObject().GetComponent<RectTransform>(); }

    Engine engine{std::make_unique<HeadlessBackend>()};
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
};

// Keeps what a canvas asked to draw, measuring text as the headless device does.
class RecordingDevice : public HeadlessRenderDevice {
  public:
    struct Sprite {
        std::string sprite;
        Vec2 center;
        Vec2 size;
        Color tint;
        float fillAmount;
        std::optional<RectI> clip;
        float rasterScale;
    };
    struct Label {
        std::string text;
        int pixelSize;
        Color color;
        Vec2 size;
        float outlineWidth;
        float rasterScale;
        Color outline;
    };
    using HeadlessRenderDevice::HeadlessRenderDevice;
    void DrawSprite(const SpriteDraw& d) override {
        sprites.push_back({std::string(d.sprite), d.center, d.size, d.tint, d.fillAmount,
                           d.clip ? std::optional<RectI>(*d.clip) : std::nullopt, d.rasterScale});
    }
    void DrawText(const TextDraw& d) override {
        labels.push_back({std::string(d.text), d.pixelSize, d.color, d.size, d.outlineWidth,
                          d.rasterScale, d.outline});
    }
    std::vector<Sprite> sprites;
    std::vector<Label> labels;
};

}  // namespace bt
