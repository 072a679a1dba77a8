#pragma once

namespace bt {

class SceneManager;
class RenderDevice;

// Draws the live scenes: canvases behind the world, the world through the camera, canvases in
// front.
class Renderer {
  public:
    void Render(const SceneManager& scenes, RenderDevice& device);
};

}  // namespace bt
