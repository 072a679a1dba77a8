#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EnginePart.h"
#include "platform/core/Vec.h"

namespace bt {

class Collider;
class Rigidbody2D;

// The 2D physics of the running game: the bodies of the Rigidbody2D and Collider components, the
// collision matrix of the 32 layers, and the contacts of the last step. World units are the
// game's world units (the level camera's half-height is 5); there is no gravity unless set.
// Contacts are buffered during a step and delivered by DispatchEvents, never from inside it.
// As an engine part it takes one step and delivers its contacts at every fixed step.
class PhysicsWorld : public EnginePart {
  public:
    static constexpr int kLayerCount = 32;
    static constexpr uint32_t kAllLayers = ~0u;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Takes what code moved or changed, advances `seconds`, writes simulated poses back.
    void Step(float seconds);
    // Delivers the contacts and trigger entries buffered by the last step.
    void DispatchEvents();

    // Colliders (triggers too) whose shape overlaps the circle, on a layer in `layerMask`
    // (bit n for layer n). Box shapes carry Box2D's 0.01-unit skin.
    [[nodiscard]] std::vector<Collider*> OverlapCircle(Vec2 center, float radius,
                                                       uint32_t layerMask = kAllLayers);

    // Every pair of layers collides until told otherwise. Throws std::out_of_range for a number
    // that is not a layer.
    void SetLayerCollision(int a, int b, bool collide);
    [[nodiscard]] bool GetLayerCollision(int a, int b) const;
    // Layer 0 is "Default"; the others are nameless until named.
    void SetLayerName(int layer, std::string name);
    [[nodiscard]] const std::string& LayerName(int layer) const;
    // The layer with that name, or -1.
    [[nodiscard]] int NameToLayer(std::string_view name) const;

    // World units per second squared; each body takes it times its gravityScale.
    void SetGravity(Vec2 gravity);
    [[nodiscard]] Vec2 gravity() const;

  private:
    friend class Collider;
    friend class Rigidbody2D;
    struct Impl;

    void FixedStep(float seconds) override;
    void AddCollider(Collider& collider);
    void AddRigidbody(Rigidbody2D& rigidbody);
    // `tellSurvivors`: deliver the contacts this ends now, while both sides still exist.
    void RemoveCollider(Collider& collider, bool tellSurvivors);
    void RemoveRigidbody(Rigidbody2D& rigidbody, bool tellSurvivors);

    std::unique_ptr<Impl> impl_;
};

}  // namespace bt
