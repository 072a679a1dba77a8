#pragma once

#include "level/BallBounce.h"

namespace bt {

// The wrecking ball: it never takes points (bricks add a destroy layer when it touches them) and
// bounces like every ball (BallBounce), except that off a brick it keeps the physics' speed.
class DestroyBall : public BallBounce {
  public:
    void OnCollisionExit(const Collision& collision) override;
};

}  // namespace bt
