#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace bt {

// An orthographic view of the world centred on its object's position, shown in the screen's frame;
// it maps between world units and screen pixels (origin top left, y down) and clears the window
// with its colour.
class Camera : public Component {
  public:
    Camera();
    ~Camera() override;

    float orthographicSize = 5;  // half the visible height, world units
    Color backgroundColor{0, 0, 0, 1};

    // The first active camera (in creation order), or nullptr.
    [[nodiscard]] static Camera* main();

    [[nodiscard]] Vec2 ScreenToWorldPoint(Vec2 screenPx) const;
    [[nodiscard]] Vec2 WorldToScreenPoint(Vec2 world) const;
    // The frame's width over its height.
    [[nodiscard]] float aspect() const;
    // Screen pixels per world unit at the current frame height.
    [[nodiscard]] float pixelsPerUnit() const;

  private:
    static std::vector<Camera*>& Live();
};

}  // namespace bt
