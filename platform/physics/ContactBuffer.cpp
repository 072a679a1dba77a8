/*
 * Queues the contacts Box2D reports and later tells the components on both objects about them. The
 * callbacks only record, because Box2D's world is locked during a step and handlers may remove
 * objects. Deliver then replays the queue in recorded order, side A before side B, and skips
 * whatever is left of an event once either collider is gone.
 */
#include "platform/physics/ContactBuffer.h"

#include <iterator>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace bt {

namespace {

Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

// Every enabled component of a live, active object; re-checked per component because a handler
// may switch its own object off or remove it.
template <class Fn>
void ForEachReceiver(GameObject& object, Fn&& fn) {
    // Components added by a handler have not started yet: they hear from the next step on.
    size_t count = object.components().size();
    // Indexed afresh on each pass, since a handler that adds a component may move the list's
    // storage.
    for (size_t i = 0; i < count; ++i) {
        if (object.isDestroyed() || !object.activeInHierarchy()) return;
        Component& c = *object.components()[i];
        if (c.enabled()) fn(c);
    }
}

}  // namespace

void ContactBuffer::BeginContact(b2Contact* contact) {
    bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    Record(trigger ? Kind::Trigger : Kind::Enter, *contact);
}

void ContactBuffer::EndContact(b2Contact* contact) {
    // Triggers only report entries.
    if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) return;
    Record(Kind::Exit, *contact);
}

void ContactBuffer::Record(Kind kind, b2Contact& contact) {
    b2Fixture& fa = *contact.GetFixtureA();
    b2Fixture& fb = *contact.GetFixtureB();
    Event e{kind, &ColliderOf(fa), &ColliderOf(fb)};
    // Velocities are copied now: the solver runs after a contact begins, so reading them at
    // delivery would show the bounce instead.
    e.velocityA = FromB2(fa.GetBody()->GetLinearVelocity());
    e.velocityB = FromB2(fb.GetBody()->GetLinearVelocity());
    int points = contact.GetManifold()->pointCount;
    // Shapes already apart have no manifold points, so there is nothing to average; two points at
    // x 1 and 3 give 2.
    if (kind != Kind::Trigger && points > 0) {
        b2WorldManifold world;
        contact.GetWorldManifold(&world);
        b2Vec2 sum = world.points[0];
        for (int i = 1; i < points; ++i) sum += world.points[i];
        e.point = FromB2((1.0f / static_cast<float>(points)) * sum);
        e.normal = FromB2(world.normal);
    }
    events_.push_back(e);
}

void ContactBuffer::Deliver(size_t first) {
    if (first >= events_.size()) return;
    std::vector<Event> batch;
    // Takes over the capacity left from the previous delivery; it is handed back, emptied, at the
    // end.
    batch.swap(spare_);
    batch.assign(std::make_move_iterator(events_.begin() + static_cast<std::ptrdiff_t>(first)),
                 std::make_move_iterator(events_.end()));
    // Cut before any handler runs: with first 2 and five events, three are delivered and two stay,
    // and contacts recorded meanwhile queue up behind those for a later call.
    events_.resize(first);
    for (const Event& e : batch) {
        // Each side is looked up again: the first side's handlers run in between.
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        if (!a || !b) continue;
        Tell(e, *a, *b, true);
        a = e.a.get();
        b = e.b.get();
        if (a && b) Tell(e, *b, *a, false);
    }
    batch.clear();
    spare_.swap(batch);
}

void ContactBuffer::Tell(const Event& e, Collider& self, Collider& other, bool selfIsA) {
    GameObject& receiver = self.gameObject();
    if (e.kind == Kind::Trigger) {
        ForEachReceiver(receiver, [&](Component& c) { c.OnTriggerEnter(other); });
        return;
    }
    Collision collision;
    collision.gameObject = &other.gameObject();
    collision.collider = &other;
    collision.rigidbody = other.attachedRigidbody();
    collision.thisCollider = &self;
    collision.point = e.point;
    // Box2D's normal points from A to B, so A needs it reversed: with B resting on A it is (0, 1)
    // for B and (0, -1) for A.
    collision.normal = selfIsA ? e.normal * -1 : e.normal;
    collision.relativeVelocity = selfIsA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    if (e.kind == Kind::Enter) {
        ForEachReceiver(receiver, [&](Component& c) { c.OnCollisionEnter(collision); });
    } else {
        ForEachReceiver(receiver, [&](Component& c) { c.OnCollisionExit(collision); });
    }
}

}  // namespace bt
