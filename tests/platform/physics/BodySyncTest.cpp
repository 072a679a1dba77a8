#include <functional>
#include <ostream>
#include <string>

#include "tests/platform/physics/PhysicsScene.h"

namespace bt::physics_test {
namespace {

using BodySyncTest = PhysicsScene;

// Whether a collider on the default layer covers the point.
bool Finds(PhysicsWorld& physics, Vec2 at) {
    return !physics.OverlapCircle(at, 0.01f, 1u << 0).empty();
}

TEST_F(BodySyncTest, KinematicPaddleUnderAScaledParentFollowsItsTransformAndPushesBalls) {
    // As in the level: a 3.7 x 0.6 collider hanging under a parent that halves it.
    auto& holder = GameObject::Create("holder");
    holder.transform().SetLocalScale({0.5f, 0.5f, 1});
    auto& paddle = GameObject::Create("paddle", &holder);
    auto& rb = paddle.AddComponent<Rigidbody2D>();
    rb.isKinematic = true;
    paddle.AddComponent<BoxCollider2D>().SetSize({3.7f, 0.6f});
    auto& ball = Ball("ball", {1.5f, 0}, {0, 0});
    ball.GetComponent<CircleCollider2D>()->SetRestitution(0);
    ball.GetComponent<CircleCollider2D>()->SetLayer(1);  // out of the probes' way
    Frames(3);
    EXPECT_TRUE(Finds(physics(), {0.9f, 0}));
    EXPECT_FALSE(Finds(physics(), {0.95f, 0}));

    holder.transform().SetLocalPosition({0.8f, 0, 0});
    Frames(3);
    EXPECT_TRUE(Finds(physics(), {1.7f, 0}));
    EXPECT_FALSE(Finds(physics(), {-0.2f, 0}));
    // Swept rather than dropped in place: the ball in its way was given speed, not just moved.
    EXPECT_GT(ball.GetComponent<Rigidbody2D>()->velocity().x, 1);
    // The paddle keeps its own (zero) velocity and stays exactly where code put it.
    EXPECT_EQ(rb.velocity(), (Vec2{0, 0}));
    EXPECT_EQ(paddle.transform().localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(holder.transform().localPosition().x, 0.8f);
}

TEST_F(BodySyncTest, CollidersMoveWithTheNearestRigidbodyAboveThem) {
    auto& carrier = GameObject::Create("carrier");
    auto& part = GameObject::Create("part", &carrier);
    part.transform().SetLocalPosition({0, 1, 0});
    auto& shape = part.AddComponent<CircleCollider2D>();
    shape.SetOffset({0.5f, 0});
    Frames(2);  // the collider starts out static
    EXPECT_EQ(shape.attachedRigidbody(), nullptr);

    // Launched in the frame it was added, before its body exists.
    auto& rb = carrier.AddComponent<Rigidbody2D>();
    rb.SetVelocity({2, 0});
    Frames(60);
    EXPECT_EQ(shape.attachedRigidbody(), &rb);
    EXPECT_NEAR(carrier.transform().localPosition().x, 2, 0.05f);
    EXPECT_EQ(part.transform().localPosition(), (Vec3{0, 1, 0}));
    EXPECT_TRUE(Finds(physics(), {carrier.transform().localPosition().x + 0.5f, 1}));

    // Placed by code (a ball put back on the paddle): the body jumps there and flies on.
    carrier.transform().SetLocalPosition({-3, 0, 0});
    Frames(2);
    EXPECT_TRUE(Finds(physics(), {-2.5f + 0.04f, 1}));
    EXPECT_NEAR(rb.velocity().x, 2, 1e-4);
}

// A static body's pose is looked at again only after a change that can move it: the parents a
// box is put under later must count as such from then on, however quiet the steps between.
TEST_F(BodySyncTest, AStaticBoxFollowsTheParentsItIsPutUnderLater) {
    auto& box = Box("box", {0, 0}, {1, 1});
    auto& outer = GameObject::Create("outer");
    auto& inner = GameObject::Create("inner", &outer);
    Frames(2);
    box.SetParent(&inner);
    Frames(2);
    EXPECT_TRUE(Finds(physics(), {0, 0}));

    outer.transform().SetLocalPosition({3, 0, 0});
    Frames(2);
    EXPECT_TRUE(Finds(physics(), {3, 0}));
    EXPECT_FALSE(Finds(physics(), {0, 0}));

    inner.transform().SetLocalScale({4, 1, 1});
    Frames(2);
    EXPECT_TRUE(Finds(physics(), {4.9f, 0}));
}

// A run-time change to a 1 x 1 static box, and a point that tells whether the change took.
struct Change {
    std::string name;
    std::function<void(GameObject& holder, GameObject& box)> apply;
    Vec2 probe;
    bool found;
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class ShapeChangeTest : public PhysicsScene, public ::testing::WithParamInterface<Change> {};

TEST_P(ShapeChangeTest, RebuildsTheFixtureAtTheNextStep) {
    const Change& change = GetParam();
    auto& holder = GameObject::Create("holder");
    auto& box = Box("box", {0, 0}, {1, 1}, &holder);
    Frames(2);
    change.apply(holder, box);
    Frames(2);
    EXPECT_EQ(Finds(physics(), change.probe), change.found);
}

BoxCollider2D& ShapeOf(GameObject& box) {
    return *box.GetComponent<BoxCollider2D>();
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ShapeChangeTest,
    ::testing::Values(
        Change{"Widened",
               [](GameObject&, GameObject& b) {
                   ShapeOf(b).SetSize({3, 1});
               },
               {1.4f, 0},
               true},
        Change{"Narrowed",
               [](GameObject&, GameObject& b) {
                   ShapeOf(b).SetSize({0.2f, 1});
               },
               {0.3f, 0},
               false},
        Change{"Offset",
               [](GameObject&, GameObject& b) {
                   ShapeOf(b).SetOffset({2, 0});
               },
               {2.4f, 0},
               true},
        Change{"OffsetLeavesTheOldPlace",
               [](GameObject&, GameObject& b) {
                   ShapeOf(b).SetOffset({2, 0});
               },
               {0, 0},
               false},
        Change{"ParentScaled",
               [](GameObject& h, GameObject&) {
                   h.transform().SetLocalScale({3, 1, 1});
               },
               {1.4f, 0},
               true},
        Change{"ParentMoved",
               [](GameObject& h, GameObject&) {
                   h.transform().SetLocalPosition({0, 5, 0});
               },
               {0, 5.4f},
               true},
        Change{"ParentTurned",
               [](GameObject& h, GameObject& b) {
                   ShapeOf(b).SetSize({3, 0.2f});
                   h.transform().SetLocalRotation(90);
               },
               {0, 1.4f},
               true},
        Change{"ShrunkToNothing",
               [](GameObject&, GameObject& b) {
                   ShapeOf(b).SetSize({0, 1});
               },
               {0, 0},
               false},
        Change{"Disabled",
               [](GameObject&, GameObject& b) { ShapeOf(b).SetEnabled(false); },
               {0, 0},
               false},
        Change{"Hidden", [](GameObject&, GameObject& b) { b.SetActive(false); }, {0, 0}, false},
        Change{
            "ParentHidden", [](GameObject& h, GameObject&) { h.SetActive(false); }, {0, 0}, false}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace bt::physics_test
