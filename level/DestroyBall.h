#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace bt {

class Rigidbody2D;

// The wrecking ball: it never takes points (bricks add a destroy layer when it touches them) and
// keeps its speed and a playable angle after every contact except with a brick.
class DestroyBall : public Component {
  public:
    float ballShootSpeed = 10;  // world units per second
    Rigidbody2D* rb = nullptr;
    Vec2 v;  // working unit direction while a contact ends

    void Start() override;
    void OnCollisionExit(const Collision& collision) override;

    // Turns v to `degree` above the horizontal: towards x1 when v points right, else x2.
    void Angle(int degree, float x1, float x2);
    void AngleX(int degree, float x);
};

}  // namespace bt
