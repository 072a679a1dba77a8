#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/EnginePart.h"

namespace bt {

class SceneManager;
class RenderDevice;
class GameObject;
class Component;
class Camera;

// Draws the live scenes: screen layers (canvases) behind the world, the world through the
// camera, screen layers in front. As an engine part it draws every frame someone looks at and
// lets the render device drop the rasters of a scene just left.
class Renderer : public EnginePart {
  public:
    void Render(const SceneManager& scenes, RenderDevice& device);

  private:
    void DrawFrame(const SceneManager& scenes, Backend& backend) override;
    void SceneChanged(Backend& backend) override;

    // One drawable with the keys it is sorted by; seq keeps hierarchy order among equals.
    struct Item {
        int order;
        int layer;  // sprites before texts of the same order
        uint32_t seq;
        Component* component;
    };
    // One component that can draw, of a shown object, in hierarchy order.
    struct Drawable {
        enum Kind : uint8_t { kLayer, kSprite, kText } kind;
        Component* component;
    };
    void Collect(const SceneManager& scenes);
    void DrawWorld(const Camera& camera, RenderDevice& device);
    void DrawLayers(const std::vector<Item>& layers, RenderDevice& device);

    // Kept between frames so a steady scene draws without allocating.
    std::vector<Item> behind_;
    std::vector<Item> front_;
    std::vector<Item> world_;
    std::vector<Drawable> drawables_;  // of collectedFrom_ as of collectedVersion_
    const SceneManager* collectedFrom_ = nullptr;
    uint64_t collectedVersion_ = 0;
};

}  // namespace bt
