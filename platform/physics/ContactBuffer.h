#pragma once

#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Vec.h"

namespace bt {

class Collider;
class GameObject;
struct Collision;

// Holds the contacts Box2D reports while it works, so that game code hears of them only once the
// world may be changed again, and delivers them to the components of both objects. Colliders are
// held by weak handle: an event whose collider has gone since is dropped. Internal to the adapter.
class ContactBuffer final : public b2ContactListener {
  public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    [[nodiscard]] size_t size() const { return events_.size(); }
    // Delivers the events from index `first` on, in the order they happened, and forgets them.
    // Handlers may add events meanwhile; those wait for the next delivery.
    void Deliver(size_t first = 0);
    // Forgets the events from index `first` on without telling anyone.
    void Drop(size_t first) { events_.resize(first); }

  private:
    enum class Kind : uint8_t { Enter, Exit, Trigger };
    struct Event {
        Kind kind;
        Weak<Collider> a;
        Weak<Collider> b;
        Vec2 point;
        Vec2 normal;  // from a towards b
        Vec2 velocityA;
        Vec2 velocityB;
    };

    void Record(Kind kind, b2Contact& contact);
    static void Tell(const Event& e, Collider& self, Collider& other, bool selfIsA);

    std::vector<Event> events_;
    std::vector<Event> spare_;  // keeps its capacity between deliveries
};

}  // namespace bt
