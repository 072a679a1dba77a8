#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <array>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactBuffer.h"
#include "platform/physics/LayerFilter.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/StaticWatch.h"

namespace bt {

namespace {

// Box2D's recommended solver effort; the balls' bounces hold their speed at these.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Everything a static body can change with, counted: the edits of the followed transforms and of
// the colliders, and the object tree's version (parents and active flags). While the count stays
// the same, no static body needs looking at.
struct StaticsStamp {
    uint64_t transforms = ~uint64_t{0};
    uint64_t colliders = ~uint64_t{0};
    uint64_t tree = ~uint64_t{0};
    friend bool operator==(const StaticsStamp&, const StaticsStamp&) = default;

    [[nodiscard]] static StaticsStamp Now() {
        return {Transform::FollowedEdits(), Collider::Edits(), GameObject::treeVersion()};
    }
};

void CheckLayer(int layer) {
    if (!LayerFilter::IsLayer(layer))
        throw std::out_of_range("no physics layer " + std::to_string(layer));
}

// Collects the fixtures of an AABB query whose shape really overlaps the circle.
class CircleQuery final : public b2QueryCallback {
  public:
    CircleQuery(Vec2 center, float radius, uint32_t mask) : mask_(mask) {
        circle_.m_radius = radius;
        where_.Set({center.x, center.y}, 0);
    }
    bool ReportFixture(b2Fixture* fixture) override {
        auto* collider = reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
        int layer = collider->layer();
        if (!LayerFilter::IsLayer(layer) || !((mask_ >> layer) & 1u)) return true;
        if (b2TestOverlap(&circle_, 0, fixture->GetShape(), 0, where_,
                          fixture->GetBody()->GetTransform()))
            found.push_back(collider);
        return true;
    }
    std::vector<Collider*> found;

  private:
    b2CircleShape circle_;
    b2Transform where_;
    uint32_t mask_;
};

}  // namespace

struct PhysicsWorld::Impl {
    Impl() {
        world.SetContactListener(&contacts);
        world.SetContactFilter(&filter);
        names[0] = "Default";
    }

    // A static collider's body with the check that spares it the full sync when nothing changed.
    struct Static {
        std::unique_ptr<PhysicsBody> body;
        StaticWatch watch;
    };

    PhysicsBody& CreateMovingBody(Rigidbody2D& rigidbody) {
        movers.push_back(std::make_unique<PhysicsBody>(world, rigidbody.gameObject(), &rigidbody));
        movers.back()->slot = movers.size() - 1;
        return *movers.back();
    }

    void CreateStaticBody(Collider& collider) {
        auto body = std::make_unique<PhysicsBody>(world, collider.gameObject(), nullptr);
        body->Attach(collider);
        collider.body_ = body.get();
        body->slot = statics.size();
        statics.push_back({std::move(body), StaticWatch(collider)});
    }

    void DestroyBody(PhysicsBody& body) {
        size_t slot = body.slot;
        if (body.rigidbody()) {
            std::swap(movers[slot], movers.back());
            movers[slot]->slot = slot;
            movers.pop_back();
        } else {
            std::swap(statics[slot], statics.back());
            statics[slot].body->slot = slot;
            statics.pop_back();
        }
    }

    void Detach(Collider& collider) {
        PhysicsBody* body = collider.body_;
        if (!body) return;
        body->Detach(collider);
        collider.body_ = nullptr;
        if (!body->rigidbody() && !body->hasColliders()) DestroyBody(*body);
    }

    // The body of the nearest Rigidbody2D on the collider's object or above it.
    static PhysicsBody* MovingBodyFor(const Collider& collider) {
        for (const GameObject* o = &collider.gameObject(); o; o = o->parent())
            if (auto* rb = o->GetComponent<Rigidbody2D>(); rb && rb->body_) return rb->body_;
        return nullptr;
    }

    // Puts every collider waiting for a body on the right one.
    void AttachWaiting(PhysicsWorld& self) {
        for (const Weak<Collider>& w : waiting) {
            Collider* c = w.get();
            if (!c || c->world_ != &self) continue;
            PhysicsBody* target = MovingBodyFor(*c);
            PhysicsBody* current = c->body_;
            if (current && (current == target || (!target && !current->rigidbody()))) continue;
            Detach(*c);
            if (!target) {
                CreateStaticBody(*c);
                continue;
            }
            target->Attach(*c);
            c->body_ = target;
        }
        waiting.clear();
    }

    // Ends a removal: the contacts it ended go to the survivors now or to no one.
    void Settle(size_t firstEnded, bool tellSurvivors) {
        if (tellSurvivors) {
            contacts.Deliver(firstEnded);
        } else {
            contacts.Drop(firstEnded);
        }
    }

    b2World world{b2Vec2(0, 0)};
    ContactBuffer contacts;
    LayerFilter filter;
    std::array<std::string, kLayerCount> names;
    std::vector<Weak<Collider>> waiting;  // colliders whose body must be found again
    bool refilter = false;
    StaticsStamp staticsSeen;  // when the static bodies were last looked at
    // Last, so that bodies go before the listener and the world they report to. Static bodies
    // apart: they are checked differently, and only moving ones write back after a step.
    std::vector<Static> statics;
    std::vector<std::unique_ptr<PhysicsBody>> movers;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float seconds) {
    if (seconds <= 0) return;
    Impl& m = *impl_;
    m.AttachWaiting(*this);
    if (m.refilter) {
        for (Impl::Static& s : m.statics) s.body->Refilter();
        for (auto& b : m.movers) b->Refilter();
        m.refilter = false;
    }
    if (StaticsStamp now = StaticsStamp::Now(); now != m.staticsSeen) {
        m.staticsSeen = now;
        for (Impl::Static& s : m.statics) {
            if (!s.watch.Changed()) continue;
            s.body->BeforeStep(seconds);
            s.watch.Refresh();
        }
    }
    for (auto& b : m.movers) b->BeforeStep(seconds);
    m.world.Step(seconds, kVelocityIterations, kPositionIterations);
    for (auto& b : m.movers) b->AfterStep();
}

void PhysicsWorld::FixedStep(float seconds) {
    Step(seconds);
    DispatchEvents();
}

void PhysicsWorld::DispatchEvents() {
    impl_->contacts.Deliver();
}

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec2 center, float radius, uint32_t layerMask) {
    if (radius < 0) return {};
    // Colliders made since the last step are found too (a blast in the frame a brick appears).
    impl_->AttachWaiting(*this);
    CircleQuery query(center, radius, layerMask);
    b2AABB box;
    box.lowerBound = {center.x - radius, center.y - radius};
    box.upperBound = {center.x + radius, center.y + radius};
    impl_->world.QueryAABB(&query, box);
    return std::move(query.found);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    CheckLayer(a);
    CheckLayer(b);
    if (impl_->filter.Get(a, b) == collide) return;
    impl_->filter.Set(a, b, collide);
    impl_->refilter = true;
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
    CheckLayer(a);
    CheckLayer(b);
    return impl_->filter.Get(a, b);
}

void PhysicsWorld::SetLayerName(int layer, std::string name) {
    CheckLayer(layer);
    impl_->names[layer] = std::move(name);
}

const std::string& PhysicsWorld::LayerName(int layer) const {
    CheckLayer(layer);
    return impl_->names[layer];
}

int PhysicsWorld::NameToLayer(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (impl_->names[i] == name) return i;
    return -1;
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    impl_->world.SetGravity({gravity.x, gravity.y});
}

Vec2 PhysicsWorld::gravity() const {
    b2Vec2 g = impl_->world.GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::AddCollider(Collider& collider) {
    collider.world_ = this;
    impl_->waiting.emplace_back(&collider);
}

void PhysicsWorld::AddRigidbody(Rigidbody2D& rigidbody) {
    rigidbody.world_ = this;
    rigidbody.body_ = &impl_->CreateMovingBody(rigidbody);
    // Colliders already below it leave their static bodies (or a higher body) for this one.
    std::vector<Collider*> below;
    rigidbody.gameObject().GetComponentsInChildren(below, true);
    for (Collider* c : below)
        if (c->world_ == this) impl_->waiting.emplace_back(c);
}

void PhysicsWorld::RemoveCollider(Collider& collider, bool tellSurvivors) {
    size_t firstEnded = impl_->contacts.size();
    impl_->Detach(collider);
    collider.world_ = nullptr;
    impl_->Settle(firstEnded, tellSurvivors);
}

void PhysicsWorld::RemoveRigidbody(Rigidbody2D& rigidbody, bool tellSurvivors) {
    size_t firstEnded = impl_->contacts.size();
    if (PhysicsBody* body = rigidbody.body_) {
        // Colliders that outlive it fall back to a static body or a body higher up.
        body->ForEachCollider([&](Collider& c) { impl_->waiting.emplace_back(&c); });
        impl_->DestroyBody(*body);
    }
    rigidbody.world_ = nullptr;
    impl_->Settle(firstEnded, tellSurvivors);
}

}  // namespace bt
