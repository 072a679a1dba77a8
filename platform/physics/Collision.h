#pragma once

#include "platform/core/Vec.h"

namespace bt {

class Collider;
class GameObject;
class Rigidbody2D;

// One contact as a component hears of it, seen from its own side: what it touched, where, and
// how fast they met. The pointers stay valid until the end of the frame.
struct Collision {
    GameObject* gameObject = nullptr;  // the other object
    Collider* collider = nullptr;      // the other collider
    Rigidbody2D* rigidbody = nullptr;  // the other body; nullptr when it is a static collider
    Collider* thisCollider = nullptr;  // the receiving side's own collider
    // World units: the middle of the touching points. Zero when a contact ends already apart.
    Vec2 point;
    // Unit length, off the other collider's surface towards this one (zero like `point`).
    Vec2 normal;
    // World units per second: the other's velocity minus this one's, when the contact began or
    // ended (before the step's bounce for a begin).
    Vec2 relativeVelocity;
};

}  // namespace bt
