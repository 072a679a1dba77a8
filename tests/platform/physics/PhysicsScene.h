#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace bt::physics_test {

// One contact callback as a component heard it.
struct Heard {
    std::string kind;   // "enter", "exit" or "trigger"
    std::string other;  // name of the other object
    Vec2 normal;
    Vec2 relativeVelocity;
    Vec2 ownVelocity;  // this object's velocity when the callback ran
};

// Writes down every contact callback of its object; a test may hook in to act on them.
struct Recorder : Component {
    std::vector<Heard> heard;
    std::function<void(const Collision&)> onEnter;

    void OnCollisionEnter(const Collision& c) override {
        Log("enter", c);
        if (onEnter) onEnter(c);
    }
    void OnCollisionExit(const Collision& c) override { Log("exit", c); }
    void OnTriggerEnter(Collider& other) override {
        heard.push_back({"trigger", other.gameObject().name});
    }
    [[nodiscard]] int Count(const std::string& kind) const {
        return static_cast<int>(std::count_if(heard.begin(), heard.end(),
                                              [&](const Heard& h) { return h.kind == kind; }));
    }

  private:
    void Log(const std::string& kind, const Collision& c) {
        auto* rb = gameObject().GetComponent<Rigidbody2D>();
        heard.push_back(
            {kind, c.gameObject->name, c.normal, c.relativeVelocity, rb ? rb->velocity() : Vec2{}});
    }
};

// A static box collider (with a recorder) at a world position.
inline GameObject& Box(std::string name, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
    auto& o = GameObject::Create(std::move(name), parent);
    o.transform().SetLocalPosition({at.x, at.y, 0});
    o.AddComponent<BoxCollider2D>().SetSize(size);
    o.AddComponent<Recorder>();
    return o;
}

// A ball as the game makes them: a dynamic circle that keeps its speed off every bounce.
inline GameObject& Ball(std::string name, Vec2 at, Vec2 velocity, float radius = 0.1f) {
    auto& o = GameObject::Create(std::move(name));
    o.transform().SetLocalPosition({at.x, at.y, 0});
    o.AddComponent<Rigidbody2D>().SetVelocity(velocity);
    auto& circle = o.AddComponent<CircleCollider2D>();
    circle.SetRadius(radius);
    circle.SetRestitution(1);
    circle.SetFriction(0);
    o.AddComponent<Recorder>();
    return o;
}

inline Recorder& RecorderOf(GameObject& o) {
    return *o.GetComponent<Recorder>();
}

inline Vec2 PositionOf(GameObject& o) {
    return o.transform().position().xy();
}

// A headless engine with an empty scene loaded, driven one 1/60 s frame at a time.
class PhysicsScene : public ::testing::Test {
  protected:
    PhysicsScene() {
        engine.scenes().Register(0, "Empty", [](Scene&) {});
        engine.scenes().LoadScene(0);
        engine.scenes().ApplyPendingLoad();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(1.0f / 60);
    }
    PhysicsWorld& physics() { return engine.part<PhysicsWorld>(); }

    Engine engine{std::make_unique<HeadlessBackend>()};
};

}  // namespace bt::physics_test
