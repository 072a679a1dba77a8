#pragma once

#include <cstdint>
#include <vector>

namespace bt {

class SceneManager;
class RenderDevice;
class GameObject;
class Canvas;
class Component;
class Camera;

// Draws the live scenes: canvases behind the world, the world through the camera, canvases in
// front.
class Renderer {
  public:
    void Render(const SceneManager& scenes, RenderDevice& device);

  private:
    // One drawable with the keys it is sorted by; seq keeps hierarchy order among equals.
    struct Item {
        int order;
        int layer;  // sprites before texts of the same order
        uint32_t seq;
        Component* component;
    };
    void Collect(GameObject& object);
    void DrawWorld(const Camera& camera, RenderDevice& device);
    void DrawCanvases(const std::vector<Item>& canvases, RenderDevice& device);

    // Kept between frames so a steady scene draws without allocating.
    std::vector<Item> behind_;
    std::vector<Item> front_;
    std::vector<Item> world_;
    uint32_t seq_ = 0;
};

}  // namespace bt
