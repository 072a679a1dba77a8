/*
 * Turns the active objects into one ordered frame of device calls. Render refreshes the cached
 * drawables_ through Collect, files the enabled ones into three lists, sorts each, and issues
 * every draw between BeginFrame and EndFrame. The cache holds raw Component pointers tied to the
 * tree version it was built under, so Collect has to run before the lists are filled.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Backend.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Screen.h"
#include "platform/render/ScreenLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

namespace bt {

namespace {
// Tie-breaker within one sortingOrder: a sprite and a text both at order 3 sort as (3, 0) and (3,
// 1), so the text lands on top. DrawWorld also reads this value to pick the type it casts to.
constexpr int kSpriteLayer = 0;
constexpr int kTextLayer = 1;
}  // namespace

void Renderer::Collect(const SceneManager& scenes) {
    // What can draw only changes with the tree; what each one draws, and whether it is enabled,
    // is read afresh every frame.
    if (&scenes == collectedFrom_ && collectedVersion_ == GameObject::treeVersion()) return;
    // Both keys are kept, so another scene manager at the same tree version still forces a
    // rebuild.
    collectedFrom_ = &scenes;
    collectedVersion_ = GameObject::treeVersion();
    drawables_.clear();
    scenes.ForEachActiveObject([this](GameObject& object) {
        for (const auto& c : object.components()) {
            Component* comp = c.get();
            // The first matching kind wins, so a component is listed at most once; the stored kind
            // is what makes the static_casts in Render right.
            if (ComponentCast<ScreenLayer>(comp)) {
                drawables_.push_back({Drawable::kLayer, comp});
            } else if (ComponentCast<SpriteRenderer>(comp)) {
                drawables_.push_back({Drawable::kSprite, comp});
            } else if (ComponentCast<WorldText>(comp)) {
                drawables_.push_back({Drawable::kText, comp});
            }
        }
    });
}

void Renderer::Render(const SceneManager& scenes, RenderDevice& device) {
    Collect(scenes);
    behind_.clear();
    front_.clear();
    world_.clear();
    // One counter runs across all three lists; gaps within a list do no harm, as only the relative
    // order counts.
    uint32_t seq = 0;
    for (const Drawable& d : drawables_) {
        Component* comp = d.component;
        if (!comp->enabled()) continue;
        switch (d.kind) {
            case Drawable::kLayer: {
                auto* layer = static_cast<ScreenLayer*>(comp);
                (layer->drawnBehindWorld() ? behind_ : front_)
                    .push_back({layer->drawOrder(), 0, seq++, comp});
                break;
            }
            case Drawable::kSprite:
                world_.push_back(
                    {static_cast<SpriteRenderer*>(comp)->sortingOrder, kSpriteLayer, seq++, comp});
                break;
            case Drawable::kText:
                world_.push_back(
                    {static_cast<WorldText*>(comp)->sortingOrder, kTextLayer, seq++, comp});
                break;
        }
    }
    // seq as the last key makes the sort stable without stable_sort's scratch allocation.
    auto before = [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.seq < b.seq;
    };
    std::sort(behind_.begin(), behind_.end(), before);
    std::sort(front_.begin(), front_.end(), before);
    std::sort(world_.begin(), world_.end(), before);

    // Without a camera the frame is cleared to black and the world is skipped, while the screen
    // layers still draw.
    Camera* camera = Camera::main();
    device.BeginFrame(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
    DrawLayers(behind_, device);
    if (camera) DrawWorld(*camera, device);
    DrawLayers(front_, device);
    device.EndFrame();
}

void Renderer::DrawFrame(const SceneManager& scenes, Backend& backend) {
    Render(scenes, backend.renderer());
}

void Renderer::SceneChanged(Backend& backend) {
    backend.renderer().SceneChanged();
}

void Renderer::DrawLayers(const std::vector<Item>& layers, RenderDevice& device) {
    for (const Item& item : layers) static_cast<ScreenLayer*>(item.component)->Draw(device);
}

void Renderer::DrawWorld(const Camera& camera, RenderDevice& device) {
    float ppu = camera.pixelsPerUnit();
    // The world is seen through the frame only: whatever strays beside it stays unseen.
    RectI frame = Screen::frame();
    // Points at the local above, so a device that keeps draws past this call needs its own copy.
    const RectI* clip = Screen::letterboxed() ? &frame : nullptr;
    for (const Item& item : world_) {
        const Transform& t = item.component->transform();
        Vec2 scale = t.lossyScale();
        Vec2 centre = camera.WorldToScreenPoint(t.DrawnPosition());
        if (item.layer == kSpriteLayer) {
            const auto& s = *static_cast<SpriteRenderer*>(item.component);
            SpriteDraw draw;
            draw.sprite = s.sprite;
            draw.center = centre;
            // Only the magnitude of the scale counts: size 2 at scale -1.5 and 100 pixels per unit
            // gives 300 pixels.
            draw.size = {std::abs(s.size.x * scale.x) * ppu, std::abs(s.size.y * scale.y) * ppu};
            draw.rotation = t.DrawnRotation();
            draw.tint = s.color;
            draw.fillAmount = std::clamp(s.fillAmount, 0.0f, 1.0f);
            draw.clip = clip;
            device.DrawSprite(draw);
        } else {
            const auto& w = *static_cast<WorldText*>(item.component);
            TextDraw draw;
            draw.text = w.text;
            // Height alone sets the font size: 0.5 units at y scale 1.5 and 90 pixels per unit is
            // 67.5, rounded to 68.
            draw.pixelSize = static_cast<int>(std::lround(w.size * std::abs(scale.y) * ppu));
            draw.color = w.color;
            draw.center = centre;
            draw.rotation = t.DrawnRotation();
            // No box size is set here, so there is no width to wrap to.
            draw.wrap = false;
            draw.bold = w.bold;
            draw.clip = clip;
            // A label shrunk below half a pixel rounds to 0 and is skipped.
            if (draw.pixelSize > 0 && !w.text.empty()) device.DrawText(draw);
        }
    }
}

}  // namespace bt
