/*
 * Mirrors one game object into Box2D and back around each simulation step. Before the step,
 * differences between the current transform, rigidbody and collider settings and the copies kept
 * here are pushed into the body and its fixtures. After it, a pose changed by the simulation is
 * written to the transform. The stored pose links both directions: it is refreshed whenever either
 * side moves the other, so only a move made by code shows up as a difference. Lengths are shared
 * with Box2D unchanged, while angles are degrees outside and radians inside.
 */
#include "platform/physics/PhysicsBody.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody2D.h"

namespace bt {

namespace {

// A box thinner than this has no area Box2D can work with: such a collider gets no fixture.
constexpr float kThinnest = 0.5f * b2_linearSlop;

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

Vec2 Rotate(Vec2 v, float radians) {
    if (radians == 0) return v;
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// Velocities come from the rigidbody's own fields, so values set there before the body exists
// carry over. The body starts without fixtures; Attach adds them.
PhysicsBody::PhysicsBody(b2World& world, GameObject& owner, Rigidbody2D* rigidbody)
    : owner_(owner), rigidbody_(rigidbody), pose_(WorldPose::Of(owner)), world_(world) {
    enabled_ = pose_.active && (!rigidbody_ || rigidbody_->enabled());
    b2BodyDef def;
    def.position = ToB2(pose_.position);
    def.angle = pose_.rotation * kDegToRad;
    def.enabled = enabled_;
    if (rigidbody_) {
        motion_ = MotionWanted();
        def.type = motion_.kinematic ? b2_kinematicBody : b2_dynamicBody;
        def.bullet = motion_.bullet;
        def.fixedRotation = motion_.fixedRotation;
        def.gravityScale = motion_.gravityScale;
        def.linearVelocity = ToB2(rigidbody_->velocity_);
        def.angularVelocity = rigidbody_->angularVelocity_ * kDegToRad;
    }
    body_ = world_.CreateBody(&def);
}

// Destroying the body also destroys its fixtures and reports its touching contacts as ended, so
// the attached colliders must still be alive here.
PhysicsBody::~PhysicsBody() {
    for (Part& p : parts_) p.collider->body_ = nullptr;
    if (rigidbody_) rigidbody_->body_ = nullptr;
    world_.DestroyBody(body_);
}

// The caller sets the collider's body pointer. A new part starts with an absent shape, so Sync
// builds a fixture as soon as a present one is wanted.
void PhysicsBody::Attach(Collider& collider) {
    parts_.push_back({&collider});
    hasChildParts_ = hasChildParts_ || &collider.gameObject() != &owner_;
    Sync(parts_.back());
}

// Does nothing for a collider that is not on this body. Clearing the collider's body pointer is
// left to the caller.
void PhysicsBody::Detach(Collider& collider) {
    auto it = std::find_if(parts_.begin(), parts_.end(),
                           [&](const Part& p) { return p.collider == &collider; });
    if (it == parts_.end()) return;
    if (it->fixture) body_->DestroyFixture(it->fixture);
    parts_.erase(it);
    hasChildParts_ = std::any_of(parts_.begin(), parts_.end(), [&](const Part& p) {
        return &p.collider->gameObject() != &owner_;
    });
}

PhysicsBody::Motion PhysicsBody::MotionWanted() const {
    return {rigidbody_->isKinematic, rigidbody_->isBullet, rigidbody_->freezeRotation,
            rigidbody_->gravityScale};
}

// Each setting is compared by itself because some setters have side effects: changing the type
// drops the body's contacts, and changing fixed rotation zeroes its spin.
void PhysicsBody::ApplyMotion(const Motion& wanted) {
    if (wanted.kinematic != motion_.kinematic)
        body_->SetType(wanted.kinematic ? b2_kinematicBody : b2_dynamicBody);
    if (wanted.bullet != motion_.bullet) body_->SetBullet(wanted.bullet);
    if (wanted.fixedRotation != motion_.fixedRotation)
        body_->SetFixedRotation(wanted.fixedRotation);
    if (wanted.gravityScale != motion_.gravityScale) body_->SetGravityScale(wanted.gravityScale);
    motion_ = wanted;
}

// Needs seconds above zero, since Sweep divides by it.
void PhysicsBody::BeforeStep(float seconds) {
    WorldPose pose = WorldPose::Of(owner_);
    bool wasEnabled = enabled_;
    bool enabled = pose.active && (!rigidbody_ || rigidbody_->enabled());
    if (enabled != wasEnabled) {
        body_->SetEnabled(enabled);
        enabled_ = enabled;
    }
    // Leaves before the pose is recorded, so a move made while disabled is still noticed on the
    // step that enables the body again.
    if (!enabled) return;
    if (rigidbody_) {
        Motion wanted = MotionWanted();
        if (!(wanted == motion_)) ApplyMotion(wanted);
    }
    // Only what changed is copied: copying the whole pose each step stalls on the pieces it was
    // just written in.
    if (!pose.SamePlace(pose_)) {
        // A moving paddle must push balls rather than appear inside them, so a kinematic body
        // sweeps to where code put it; one that was switched off just reappears there.
        if (wasEnabled && rigidbody_ && motion_.kinematic) {
            Sweep(pose, seconds);
        } else {
            Teleport(pose);
        }
        pose_.position = pose.position;
        pose_.rotation = pose.rotation;
    }
    // The stored pose must be current before Sync, which places and scales the shapes from it.
    bool rescaled = !pose.SameScale(pose_);
    if (rescaled) pose_.scale = pose.scale;
    for (Part& p : parts_)
        if (rescaled || hasChildParts_ || !p.seen.Matches(*p.collider)) Sync(p);
    // Taken after any teleport, so AfterStep sees only what the simulation moved.
    if (rigidbody_) {
        startPosition_ = body_->GetPosition();
        startAngle_ = body_->GetAngle();
    }
}

void PhysicsBody::Teleport(const WorldPose& to) {
    body_->SetTransform(ToB2(to.position), to.rotation * kDegToRad);
    // SetTransform does not wake a sleeping body; without this, one moved into the air would hang
    // there.
    if (body_->GetType() == b2_dynamicBody) body_->SetAwake(true);
}

void PhysicsBody::Sweep(const WorldPose& to, float seconds) {
    ownVelocity_ = body_->GetLinearVelocity();
    ownAngularVelocity_ = body_->GetAngularVelocity();
    // The velocity that covers the distance in one step: from x 2 to 2.5 in 0.02 s gives 25 units
    // per second.
    body_->SetLinearVelocity((1 / seconds) * (ToB2(to.position) - body_->GetPosition()));
    body_->SetAngularVelocity((to.rotation * kDegToRad - body_->GetAngle()) / seconds);
    driven_ = true;
}

void PhysicsBody::AfterStep() {
    if (!enabled_) return;
    if (driven_) {
        // Land exactly on the transform's pose, and give back the velocity game code set.
        driven_ = false;
        body_->SetTransform(ToB2(pose_.position), pose_.rotation * kDegToRad);
        body_->SetLinearVelocity(ownVelocity_);
        body_->SetAngularVelocity(ownAngularVelocity_);
        return;
    }
    // A body that stayed put leaves its transform unedited.
    if (body_->GetPosition() == startPosition_ && body_->GetAngle() == startAngle_) return;
    WriteBack();
    // Drawn between the two poses of the step until the next: frames come more often than steps.
    Transform& t = owner_.transform();
    // Must follow WriteBack, because the end pose is read from the transform.
    t.SetStepMotion({{startPosition_.x, startPosition_.y},
                     t.position().xy(),
                     startAngle_ / kDegToRad,
                     t.rotation(),
                     Time::fixedStepCount});
}

void PhysicsBody::WriteBack() {
    b2Vec2 p = body_->GetPosition();
    Transform& t = owner_.transform();
    const Transform* parent = t.parent();
    if (parent) {
        t.SetPosition({p.x, p.y, t.position().z});
    } else {
        t.SetLocalPosition({p.x, p.y, t.localPosition().z});
    }
    // An unchanged angle is not written, which spares the rotation a lossy trip through radians.
    // Under a parent at 30 degrees, a body at 90 gets local rotation 60.
    if (body_->GetAngle() != startAngle_) {
        float degrees = body_->GetAngle() / kDegToRad;
        t.SetLocalRotation(parent ? degrees - parent->rotation() : degrees);
    }
    // Read back what the transform now says, so that the next step does not take a parent's
    // rounding for a move made by code.
    pose_ = WorldPose::Of(owner_);
}

PhysicsBody::Shape PhysicsBody::ShapeWanted(const Part& part) const {
    const ColliderSettings& c = part.seen;
    Shape s;
    s.present = c.enabled;
    Vec2 scale = pose_.scale;
    Vec2 place;
    float turn = 0;
    const GameObject& host = part.collider->gameObject();
    if (&host != &owner_) {
        // A collider on a child of the body's object: place it in the body's frame.
        WorldPose own = WorldPose::Of(host);
        s.present = s.present && own.active;
        // With the body at (10, 0) turned 90 degrees, a child at (10, 2) lands at (2, 0) in the
        // body's frame.
        place = Rotate(own.position - pose_.position, -pose_.rotation * kDegToRad);
        turn = (own.rotation - pose_.rotation) * kDegToRad;
        scale = own.scale;
    }
    s.circle = c.circle;
    // The scale keeps its sign here, so a mirrored object mirrors the offset, while the extents
    // below use absolute values.
    s.center = place + Rotate({c.offset.x * scale.x, c.offset.y * scale.y}, turn);
    s.angle = turn;
    if (s.circle) {
        float r = c.size.x * std::max(std::abs(scale.x), std::abs(scale.y));
        s.extent = {r, r};
    } else {
        // Size (2, 1) under scale (-3, 1) gives half-extents (3, 0.5).
        s.extent = {std::abs(c.size.x * scale.x) / 2, std::abs(c.size.y * scale.y) / 2};
    }
    // A NaN extent fails these comparisons too and gets no fixture.
    s.present = s.present && s.extent.x >= kThinnest && s.extent.y >= kThinnest;
    s.trigger = c.trigger;
    s.layer = c.layer;
    return s;
}

// The settings are refreshed first because ShapeWanted reads them; the old copy then shows which
// material values changed.
void PhysicsBody::Sync(Part& part) {
    ColliderSettings before = part.seen;
    part.seen = ColliderSettings::Of(*part.collider);
    Shape shape = ShapeWanted(part);
    if (!(shape == part.shape)) {
        Build(part, shape);
    } else if (part.fixture) {
        // Material changes only reach contacts made after them, so they need no rebuild.
        if (!SameBits(part.seen.friction, before.friction))
            part.fixture->SetFriction(part.seen.friction);
        if (!SameBits(part.seen.restitution, before.restitution))
            part.fixture->SetRestitution(part.seen.restitution);
    }
}

void PhysicsBody::Build(Part& part, const Shape& shape) {
    if (part.fixture) {
        body_->DestroyFixture(part.fixture);
        part.fixture = nullptr;
    }
    // Recorded even when no fixture follows, so an absent shape is not tried again until it
    // changes.
    part.shape = shape;
    if (!shape.present) return;
    b2FixtureDef def;
    def.density = 1;
    def.friction = part.seen.friction;
    def.restitution = part.seen.restitution;
    def.isSensor = shape.trigger;
    // The layer filter and the overlap query cast this back to a Collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(part.collider);
    b2CircleShape circle;
    b2PolygonShape box;
    if (shape.circle) {
        circle.m_p = ToB2(shape.center);
        circle.m_radius = shape.extent.x;
        def.shape = &circle;
    } else {
        box.SetAsBox(shape.extent.x, shape.extent.y, ToB2(shape.center), shape.angle);
        def.shape = &box;
    }
    // Box2D clones the shape, so the local ones may go out of scope.
    part.fixture = body_->CreateFixture(&def);
}

void PhysicsBody::Refilter() {
    for (Part& p : parts_)
        if (p.fixture) p.fixture->Refilter();
}

}  // namespace bt
