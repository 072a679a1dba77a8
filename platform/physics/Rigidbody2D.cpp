/*
 * Keeps a rigidbody's velocities usable with or without a Box2D body: setters store the value and
 * also pass it to a live body, while getters prefer the body's value. Awake registers the
 * component with the physics world, and OnDestroy or the destructor takes it out again.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace bt {

Rigidbody2D::~Rigidbody2D() {
    // Covers a rigidbody that goes without OnDestroy; a removal clears world_, so it is not
    // removed twice.
    if (world_) world_->RemoveRigidbody(*this, false);
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->body().GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 unitsPerSecond) {
    velocity_ = unitsPerSecond;
    if (body_) body_->body().SetLinearVelocity({unitsPerSecond.x, unitsPerSecond.y});
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->body().GetAngularVelocity() / kDegToRad : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->body().SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::Awake() {
    Engine::Current().part<PhysicsWorld>().AddRigidbody(*this);
}

void Rigidbody2D::OnDestroy() {
    // Only a removal during play tells the survivors; a whole scene going away tells no one.
    if (world_) world_->RemoveRigidbody(*this, gameObject().isDestroyed());
}

}  // namespace bt
