#include "level/DestroyBall.h"

#include "level/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"

namespace bt {

void DestroyBall::OnCollisionExit(const Collision& collision) {
    // Off a brick it keeps the speed the physics gave it.
    if (collision.gameObject->tag == Tags::kBlock) return;
    Rebound(false);
}

}  // namespace bt
