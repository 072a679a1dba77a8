#pragma once

#include "level/ArenaSize.h"
#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace bt {

class BoxCollider2D;
class GameObject;

// The arena: places the four walls around the screen rectangle (in canvas units, the object is
// scaled to world units) and again whenever the screen's frame changes size, shows the paddle,
// and treats what falls into the bottom trigger as out.
class ColliderSize : public Component {
  public:
    BoxCollider2D* one = nullptr;    // top wall
    BoxCollider2D* two = nullptr;    // right wall
    BoxCollider2D* three = nullptr;  // left wall
    BoxCollider2D* four = nullptr;   // bottom: the lose area
    Vec2 rt;                         // the rectangle's size, canvas units
    GameObject* plate = nullptr;
    float worldWidth =
        2 * kArenaHalfWidth;  // the rectangle spans the visible width, in world units

    void Start() override;
    void Update() override;
    // Takes every ball below the lose area's top edge as fallen out.
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    // Exactly one object with a Ball is live: the one that just fell out was the last.
    [[nodiscard]] bool IsLastBall() const;
    void Lose();

    // The screen rectangle in canvas units for a screen of that many pixels.
    [[nodiscard]] static Vec2 ScreenRect(Vec2 screenPixels);

  private:
    void Fit();
};

}  // namespace bt
