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
constexpr int kSpriteLayer = 0;
constexpr int kTextLayer = 1;
}  // namespace

void Renderer::Collect(GameObject& object) {
    if (!object.activeSelf()) return;
    for (const auto& c : object.components()) {
        if (!c->enabled) continue;
        Component* comp = c.get();
        if (auto* layer = ComponentCast<ScreenLayer>(comp)) {
            (layer->drawnBehindWorld() ? behind_ : front_)
                .push_back({layer->drawOrder(), 0, seq_++, comp});
        } else if (auto* sprite = ComponentCast<SpriteRenderer>(comp)) {
            world_.push_back({sprite->sortingOrder, kSpriteLayer, seq_++, comp});
        } else if (auto* text = ComponentCast<WorldText>(comp)) {
            world_.push_back({text->sortingOrder, kTextLayer, seq_++, comp});
        }
    }
    for (const auto& child : object.children()) Collect(*child);
}

void Renderer::Render(const SceneManager& scenes, RenderDevice& device) {
    behind_.clear();
    front_.clear();
    world_.clear();
    seq_ = 0;
    for (const Scene* scene : {&scenes.activeScene(), &scenes.persistentScene()})
        for (const auto& root : scene->roots()) Collect(*root);
    // seq as the last key makes the sort stable without stable_sort's scratch allocation.
    auto before = [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.seq < b.seq;
    };
    std::sort(behind_.begin(), behind_.end(), before);
    std::sort(front_.begin(), front_.end(), before);
    std::sort(world_.begin(), world_.end(), before);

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
    const RectI* clip = Screen::letterboxed() ? &frame : nullptr;
    for (const Item& item : world_) {
        const Transform& t = item.component->transform();
        Vec2 scale = t.lossyScale();
        Vec2 centre = camera.WorldToScreenPoint(t.position().xy());
        if (item.layer == kSpriteLayer) {
            const auto& s = *static_cast<SpriteRenderer*>(item.component);
            SpriteDraw draw;
            draw.sprite = s.sprite;
            draw.center = centre;
            draw.size = {std::abs(s.size.x * scale.x) * ppu, std::abs(s.size.y * scale.y) * ppu};
            draw.rotation = t.rotation();
            draw.tint = s.color;
            draw.fillAmount = std::clamp(s.fillAmount, 0.0f, 1.0f);
            draw.clip = clip;
            device.DrawSprite(draw);
        } else {
            const auto& w = *static_cast<WorldText*>(item.component);
            TextDraw draw;
            draw.text = w.text;
            draw.pixelSize = static_cast<int>(std::lround(w.size * std::abs(scale.y) * ppu));
            draw.color = w.color;
            draw.center = centre;
            draw.rotation = t.rotation();
            draw.wrap = false;
            draw.bold = w.bold;
            draw.clip = clip;
            if (draw.pixelSize > 0 && !w.text.empty()) device.DrawText(draw);
        }
    }
}

}  // namespace bt
