#include "tests/platform/physics/PhysicsScene.h"

namespace bt::physics_test {
namespace {

using OverlapCircleTest = PhysicsScene;

std::vector<std::string> Names(const std::vector<Collider*>& found) {
    std::vector<std::string> names;
    for (Collider* c : found) names.push_back(c->gameObject().name);
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(OverlapCircleTest, FindsTheShapesThatReachIntoTheCircle) {
    // Around a circle of radius 1 at the origin; 0.4 x 0.4 boxes unless said otherwise.
    Box("edgeInside", {1.1f, 0}, {0.4f, 0.4f});         // near edge at 0.9
    Box("edgeOutside", {1.3f, 0}, {0.4f, 0.4f});        // near edge at 1.1
    Box("cornerInside", {0.85f, 0.85f}, {0.4f, 0.4f});  // corner 0.92 away
    Box("cornerOutside", {1.0f, 1.0f}, {0.4f, 0.4f});   // in the bounding box, corner 1.13 away
    Box("under", {0, 0}, {0.3f, 0.1f});                 // the circle's centre lies on it
    Box("otherLayer", {-0.5f, 0}, {0.4f, 0.4f}).GetComponent<BoxCollider2D>()->SetLayer(3);
    auto& hidden = Box("hidden", {0, -0.5f}, {0.4f, 0.4f});
    Box("trigger", {0, 0.5f}, {0.4f, 0.4f}).GetComponent<BoxCollider2D>()->SetTrigger(true);
    Ball("ballInside", {-1.5f, 0}, {0, 0}, 0.6f);
    Ball("ballOutside", {0, -1.5f}, {0, 0}, 0.45f);
    Frames(2);
    hidden.SetActive(false);
    Frames(2);

    EXPECT_EQ(
        Names(physics().OverlapCircle({0, 0}, 1, ~(1u << 3))),
        (std::vector<std::string>{"ballInside", "cornerInside", "edgeInside", "trigger", "under"}));
    EXPECT_EQ(Names(physics().OverlapCircle({0, 0}, 1, 1u << 3)),
              (std::vector<std::string>{"otherLayer"}));
}

TEST_F(OverlapCircleTest, SeesCollidersAddedSinceTheLastStep) {
    Box("fresh", {0, 0}, {1, 1});
    engine.Frame(0.001f);  // wakes it, too short for a step
    EXPECT_EQ(Names(physics().OverlapCircle({0.6f, 0}, 0.2f)), (std::vector<std::string>{"fresh"}));
}

}  // namespace
}  // namespace bt::physics_test
