#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace bt {

Collider::~Collider() {
    if (world_) world_->RemoveCollider(*this, false);
}

Rigidbody2D* Collider::attachedRigidbody() const {
    return body_ ? body_->rigidbody() : nullptr;
}

void Collider::Awake() {
    Engine::Current().part<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDestroy() {
    // Only a removal during play tells the survivors; a whole scene going away tells no one.
    if (world_) world_->RemoveCollider(*this, gameObject().isDestroyed());
}

}  // namespace bt
