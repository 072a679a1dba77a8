#include "platform/core/Time.h"
#include "tests/platform/physics/PhysicsScene.h"

namespace bt::physics_test {
namespace {

using DrawnPoseTest = PhysicsScene;

// Frames of 1/60 s against steps of 0.02 s: a ball is drawn between its last two stepped
// positions, as far as the frame has got towards the next step, so it moves on every frame
// though some frames take no step; its children move with it, and a ball moved by code is drawn
// where it was put.
TEST_F(DrawnPoseTest, AMovingBodyIsDrawnBetweenItsLastTwoSteps) {
    auto& ball = Ball("ball", {0, 0}, {3, 0});
    auto& label = GameObject::Create("label", &ball);
    label.transform().SetLocalPosition({0, 0.5f, 0});
    auto& still = Ball("still", {0, 2}, {0, 0});
    Frames(3);
    float last = ball.transform().DrawnPosition().x;
    for (int frame = 0; frame < 12; ++frame) {
        Frames(1);
        const Transform& t = ball.transform();
        const Transform::StepMotion* m = t.stepMotion();
        ASSERT_NE(m, nullptr) << frame;
        float drawn = t.DrawnPosition().x;
        EXPECT_NEAR(drawn, m->from.x + (m->to.x - m->from.x) * Time::fixedStepFraction, 1e-5f);
        EXPECT_GT(drawn, last) << "moved on at frame " << frame;
        last = drawn;
        EXPECT_EQ(label.transform().DrawnPosition(), (Vec2{drawn, 0.5f}));
        EXPECT_EQ(still.transform().DrawnPosition(), (Vec2{0, 2}));
    }
    ball.transform().SetLocalPosition({-4, 1, 0});
    EXPECT_EQ(ball.transform().DrawnPosition(), (Vec2{-4, 1}));
    EXPECT_EQ(label.transform().DrawnPosition(), (Vec2{-4, 1.5f}));
}

}  // namespace
}  // namespace bt::physics_test
