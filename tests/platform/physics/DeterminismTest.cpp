#include <cmath>
#include <cstdint>
#include <cstring>
#include <ios>
#include <vector>

#include "tests/platform/physics/PhysicsScene.h"

namespace bt::physics_test {
namespace {

// Runs a fresh engine through a small game (walls, a brick field, ten balls) and hashes where
// every ball ended up, bit for bit.
uint64_t HashOfARun(int frames) {
    Engine engine{std::make_unique<HeadlessBackend>()};
    engine.scenes().Register(0, "Empty", [](Scene&) {});
    engine.scenes().LoadScene(0);
    engine.scenes().ApplyPendingLoad();
    Box("top", {0, 5}, {5.6f, 0.2f});
    Box("bottom", {0, -5}, {5.6f, 0.2f});
    Box("left", {-2.8f, 0}, {0.2f, 10});
    Box("right", {2.8f, 0}, {0.2f, 10});
    auto& field = GameObject::Create("field");
    field.transform().SetLocalPosition({0, 2, 0});
    for (int i = 0; i < 12; ++i)
        Box("brick", {-2.0f + 0.8f * (i % 6), 0.5f * (i / 6)}, {0.6f, 0.3f}, &field);
    std::vector<GameObject*> balls;
    for (int i = 0; i < 10; ++i) {
        float angle = 0.7f + 0.61f * static_cast<float>(i);
        balls.push_back(
            &Ball("ball", {-2.0f + 0.4f * i, -3}, {8 * std::cos(angle), 8 * std::sin(angle)}));
        balls.back()->GetComponent<Rigidbody2D>()->isBullet = true;
    }
    for (int i = 0; i < frames; ++i) engine.Frame(1.0f / 60);

    uint64_t hash = 1469598103934665603ull;  // FNV-1a over the raw bits of every coordinate
    for (GameObject* b : balls) {
        for (float f : {b->transform().localPosition().x, b->transform().localPosition().y}) {
            uint32_t bits;
            std::memcpy(&bits, &f, sizeof bits);
            hash = (hash ^ bits) * 1099511628211ull;
        }
    }
    return hash;
}

// The hash of the fixed run, committed: two runs agreeing with each other would also pass a change
// that moves every run alike (a new step order, another solver setting, a different Box2D).
// When the simulation is meant to change, run this test, take the value it reports, put it here
// and say in the commit why the balls now end up elsewhere; an unexplained change is a fault.
constexpr uint64_t kPinnedHash = 0xc4c80a8827e5322eull;

TEST(PhysicsDeterminismTest, SameSetUpSameStepsSameBitsAndTheBallsDidMove) {
    const uint64_t hash = HashOfARun(300);
    EXPECT_EQ(hash, HashOfARun(300));
    EXPECT_NE(hash, HashOfARun(299));
    EXPECT_EQ(hash, kPinnedHash) << "the fixed run ends elsewhere: 0x" << std::hex << hash;
}

}  // namespace
}  // namespace bt::physics_test
