#pragma once

namespace bt {

// The Box2D world of the running scene: bodies, colliders and the contacts of the last step.
class PhysicsWorld {
  public:
    void Step(float seconds);
    // Delivers the contacts and trigger entries buffered by the last step.
    void DispatchEvents();
};

}  // namespace bt
