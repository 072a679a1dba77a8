#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace bt {

class CircleCollider2D;
class Rigidbody2D;

// How every ball leaves a contact, the numbered ones and the wrecking ball alike: at its own speed
// again, and after touching anything but a brick never flatter than 10 degrees or steeper than 80
// degrees from the horizontal. It also keeps the ball between the side walls.
class BallBounce : public Component {
  public:
    float ballShootSpeed = 10;  // world units per second, at launch and after every contact
    Rigidbody2D* rb = nullptr;
    Vec2 v;  // working unit direction while a contact ends

    // Takes the ball's body.
    void Start() override;
    // Keeps the ball inside the arena: one pushed into a side wall comes back out.
    void LateUpdate() override;

    // Turns v to `degree` above the horizontal: towards x1 when v points right, else x2.
    void Angle(int degree, float x1, float x2);
    void AngleX(int degree, float x);

    // The angle, in whole degrees above the horizontal, that the unit direction d must be turned
    // to, or nothing when it may keep its direction.
    [[nodiscard]] static std::optional<int> TurnedAngle(Vec2 d);

  protected:
    // Sends the body off at ballShootSpeed. Off a brick it keeps the direction the physics gave;
    // off anything else a too flat or too steep direction is turned first.
    void Rebound(bool offBrick);

  private:
    // From now on the ball no longer meets the paddle.
    void Miss();

    CircleCollider2D* collider_ = nullptr;
};

}  // namespace bt
