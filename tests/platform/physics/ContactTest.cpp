/*
 * Fires a ball at a wall, trigger area or brick and checks what both sides are told. A physics
 * step only collects contacts; the handlers hear of them afterwards, so they see velocities from
 * after the bounce and may destroy the objects involved. Recorders on the objects keep the events
 * in order. The parameterised test changes layers, flags or visibility around a running flight,
 * and the last tests remove objects while events are still waiting.
 */
#include <functional>
#include <ostream>
#include <string>

#include "tests/platform/physics/PhysicsScene.h"

namespace bt::physics_test {
namespace {

using ContactTest = PhysicsScene;

TEST_F(ContactTest, BallBouncesOffAWallAndBothHearOfItAfterTheStep) {
    auto& wall = Box("wall", {2, 0}, {0.2f, 4});
    auto& ball = Ball("ball", {0, 0}, {5, 0});
    Frames(60);

    const auto& b = RecorderOf(ball).heard;
    ASSERT_GE(b.size(), 1u);
    EXPECT_EQ(b[0].kind, "enter");
    EXPECT_EQ(b[0].other, "wall");
    EXPECT_NEAR(b[0].normal.x, -1, 1e-4);  // off the wall, towards the ball
    // Relative velocity is the other's minus one's own, taken before the bounce: 0 - 5 = -5 for
    // the ball and 5 - 0 = 5 for the wall.
    EXPECT_NEAR(b[0].relativeVelocity.x, -5, 1e-3);
    // The step that found the contact has already bounced the ball by the time it is told.
    EXPECT_NEAR(b[0].ownVelocity.x, -5, 1e-3);

    const auto& w = RecorderOf(wall).heard;
    ASSERT_GE(w.size(), 1u);
    EXPECT_EQ(w[0].kind, "enter");
    EXPECT_EQ(w[0].other, "ball");
    EXPECT_NEAR(w[0].normal.x, 1, 1e-4);
    EXPECT_NEAR(w[0].relativeVelocity.x, 5, 1e-3);

    EXPECT_EQ(RecorderOf(ball).Count("enter"), 1);
    // One second is enough for the ball to hit, turn back and separate, so exactly one exit
    // follows the enter.
    EXPECT_EQ(RecorderOf(ball).Count("exit"), 1);
    EXPECT_NEAR(ball.GetComponent<Rigidbody2D>()->velocity().x, -5, 1e-3);
    // Written back to the transform: about 0.36 s in, 0.64 s back out.
    EXPECT_NEAR(PositionOf(ball).x, 1.8f - 5 * 0.64f, 0.15f);
}

TEST_F(ContactTest, TriggerEntryIsHeardOnceOnEachSideAndDoesNotStopTheBall) {
    auto& area = Box("area", {1, 0}, {0.5f, 4});
    area.GetComponent<BoxCollider2D>()->SetTrigger(true);
    auto& ball = Ball("ball", {0, 0}, {5, 0});
    Frames(60);

    // The area spans x from 0.75 to 1.25 and the ball leaves it well within the run, yet leaving
    // adds no second "trigger" entry.
    EXPECT_EQ(RecorderOf(area).Count("trigger"), 1);
    EXPECT_EQ(RecorderOf(ball).Count("trigger"), 1);
    EXPECT_EQ(RecorderOf(ball).heard[0].other, "area");
    EXPECT_EQ(RecorderOf(ball).Count("enter") + RecorderOf(ball).Count("exit"), 0);
    EXPECT_GT(PositionOf(ball).x, 4);
}

// What stands between a ball and a wall: each case changes things once the bodies exist, may
// change them again while the ball is on its way, and says whether the ball comes back.
struct Gate {
    std::string name;
    // Runs once the bodies exist. Either function may be left empty, in which case the test puts a
    // no-op in its place.
    std::function<void(PhysicsWorld&, GameObject& wall, GameObject& ball)> before;
    // Runs a few frames later, while the ball is still short of the wall.
    std::function<void(PhysicsWorld&, GameObject& wall, GameObject& ball)> onTheWay;
    bool bounces;
};

// GoogleTest finds this overload through the namespace of its argument and prints the name in
// place of the raw bytes of the struct.
void PrintTo(const Gate& gate, std::ostream* out) {
    *out << gate.name;
}

class GateTest : public PhysicsScene, public ::testing::WithParamInterface<Gate> {};

TEST_P(GateTest, DecidesWhetherTheBallBounces) {
    const Gate& gate = GetParam();
    auto& wall = Box("wall", {2, 0}, {0.2f, 4});
    auto& ball = Ball("ball", {0, 0}, {5, 0});
    auto none = [](PhysicsWorld&, GameObject&, GameObject&) {};
    // Lets the bodies come into being first, so each case tests a change to a live body and not
    // its initial setup.
    Frames(2);
    (gate.before ? gate.before : none)(physics(), wall, ball);
    // Ten frames at 1/60 s carry the ball to about 0.83 at most, well before it touches the wall
    // at about 1.8.
    Frames(8);
    (gate.onTheWay ? gate.onTheWay : none)(physics(), wall, ball);
    Frames(50);

    // After a full second a ball that bounced is near -1.4 and one that passed is near 5, so 1.8
    // separates the two clearly.
    EXPECT_EQ(PositionOf(ball).x < 1.8f, gate.bounces);
    // A wall turned into a trigger also counts 0 here, since trigger events are recorded under a
    // kind of their own.
    EXPECT_EQ(RecorderOf(wall).Count("enter"), gate.bounces ? 1 : 0);
}

// The object must carry a box collider, because the pointer is dereferenced without a check.
BoxCollider2D& WallShape(GameObject& wall) {
    return *wall.GetComponent<BoxCollider2D>();
}
CircleCollider2D& BallShape(GameObject& ball) {
    return *ball.GetComponent<CircleCollider2D>();
}

INSTANTIATE_TEST_SUITE_P(
    Physics, GateTest,
    ::testing::Values(
        Gate{"NothingInTheWay", {}, {}, true},
        Gate{"LayersThatDoNotCollide",
             [](PhysicsWorld& w, GameObject& wall, GameObject& ball) {
                 // The filter works on pairs of layers, so both shapes have to be on the layers
                 // named in the call below.
                 WallShape(wall).SetLayer(9);
                 BallShape(ball).SetLayer(8);
                 w.SetLayerCollision(8, 9, false);
             },
             {},
             false},
        Gate{"AnotherPairTurnedOff",
             [](PhysicsWorld& w, GameObject& wall, GameObject& ball) {
                 WallShape(wall).SetLayer(9);
                 BallShape(ball).SetLayer(8);
                 // Switches off 8 with 10, while the wall is on 9, so this contact must survive.
                 w.SetLayerCollision(8, 10, false);
             },
             {},
             true},
        Gate{"PairTurnedBackOnBeforeContact",
             [](PhysicsWorld& w, GameObject&, GameObject& ball) {
                 BallShape(ball).SetLayer(8);
                 // The wall was not moved and is still on layer 0, which makes this the pair that
                 // matters.
                 w.SetLayerCollision(8, 0, false);
             },
             [](PhysicsWorld& w, GameObject&, GameObject&) { w.SetLayerCollision(8, 0, true); },
             true},
        Gate{"BallMovedOntoAFilteredLayerMidFlight",
             [](PhysicsWorld& w, GameObject&, GameObject&) { w.SetLayerCollision(8, 0, false); },
             [](PhysicsWorld&, GameObject&, GameObject& ball) { BallShape(ball).SetLayer(8); },
             false},
        Gate{"LayerOutOfRange",
             [](PhysicsWorld&, GameObject&, GameObject& ball) { BallShape(ball).SetLayer(40); },
             {},
             false},
        Gate{"WallTurnedIntoATrigger",
             {},
             [](PhysicsWorld&, GameObject& wall, GameObject&) { WallShape(wall).SetTrigger(true); },
             false},
        Gate{
            "WallColliderDisabled",
            {},
            [](PhysicsWorld&, GameObject& wall, GameObject&) { WallShape(wall).SetEnabled(false); },
            false},
        Gate{"WallHidden",
             {},
             [](PhysicsWorld&, GameObject& wall, GameObject&) { wall.SetActive(false); },
             false},
        Gate{"WallHiddenThenShownOnTheWay",
             [](PhysicsWorld&, GameObject& wall, GameObject&) { wall.SetActive(false); },
             [](PhysicsWorld&, GameObject& wall, GameObject&) { wall.SetActive(true); }, true},
        Gate{"WallHiddenThroughItsParent",
             {},
             [](PhysicsWorld&, GameObject& wall, GameObject&) {
                 auto& arena = GameObject::Create("arena");
                 // The parent is hidden before the wall is attached, so the change of parent alone
                 // must take the wall out of the simulation.
                 arena.SetActive(false);
                 wall.SetParent(&arena);
             },
             false}),
    [](const auto& test) { return test.param.name; });

TEST_F(ContactTest, LayerNamesAreLookedUpBothWaysAndBadLayersAreRefused) {
    physics().SetLayerName(8, "Ball");
    EXPECT_EQ(physics().NameToLayer("Ball"), 8);
    EXPECT_EQ(physics().NameToLayer("Default"), 0);
    EXPECT_EQ(physics().NameToLayer("Nothing"), -1);
    // An empty name is not found, rather than matching a layer that has no name.
    EXPECT_EQ(physics().NameToLayer(""), -1);
    EXPECT_EQ(physics().LayerName(8), "Ball");
    // Layer numbers just outside the range throw here, unlike the collider's SetLayer(40) in the
    // gate cases, which is accepted and leaves the ball colliding with nothing.
    EXPECT_THROW(physics().SetLayerCollision(0, 32, false), std::out_of_range);
    EXPECT_THROW(physics().SetLayerName(-1, "x"), std::out_of_range);
}

TEST_F(ContactTest, BrickRemovingItselfOnContactStillEndsTheContactForTheBall) {
    auto& brick = Box("brick", {2, 0}, {0.2f, 4});
    // Destroys the brick from inside its own notification, while the ball's side of the contact
    // still has to be completed.
    RecorderOf(brick).onEnter = [&](const Collision&) { GameObject::Destroy(brick); };
    auto& ball = Ball("ball", {0, 0}, {5, 0});
    Weak<GameObject> weakBrick(&brick);
    Frames(60);

    EXPECT_FALSE(weakBrick);
    const auto& b = RecorderOf(ball).heard;
    // The exit must reach the ball and still name the brick, although the brick no longer exists
    // at the end of the run.
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].kind, "enter");
    EXPECT_EQ(b[1].kind, "exit");
    EXPECT_EQ(b[1].other, "brick");
    // The step had already turned the ball round before the handler removed the brick, so it flies
    // back.
    EXPECT_LT(ball.GetComponent<Rigidbody2D>()->velocity().x, 0);
}

TEST_F(ContactTest, HandlersMayRemoveBothSidesAndLaterEventsOfTheStepSkipThem) {
    // Two balls reach the same brick in the same step; the first contact removes all three.
    auto& brick = Box("brick", {2, 0}, {0.2f, 4});
    // Same distance and speed as the lower ball, and y = 1 and -1 both lie on the brick's span
    // from -2 to 2, so the two contacts fall in one step.
    auto& upper = Ball("upper", {0, 1}, {5, 0});
    auto& lower = Ball("lower", {0, -1}, {5, 0});
    int heardByBrick = 0;
    RecorderOf(brick).onEnter = [&](const Collision&) {
        ++heardByBrick;
        GameObject::Destroy(brick);
        GameObject::Destroy(upper);
        GameObject::Destroy(lower);
    };
    Weak<GameObject> weakUpper(&upper);
    Frames(60);

    // A count of 2 would mean that the second contact was delivered to a brick already destroyed.
    EXPECT_EQ(heardByBrick, 1);
    EXPECT_FALSE(weakUpper);
    // The wide query shows that the bodies have left the physics world along with their objects.
    EXPECT_TRUE(physics().OverlapCircle({2, 0}, 3).empty());
}

TEST_F(ContactTest, ContactsPendingForARemovedBodyAreDropped) {
    auto& wall = Box("wall", {0.25f, 0}, {0.2f, 4});
    auto& ball = Ball("ball", {0, 0}, {5, 0});
    Frames(1);  // wakes the components; no step yet
    // Stepping by hand leaves the contact queued. The wall's near face is at 0.15 and the ball,
    // which reaches about 0.1 ahead of its centre, moves 5 * 0.02 = 0.1, enough to touch it.
    physics().Step(0.02f);
    GameObject::Destroy(ball);
    engine.Frame(0.001f);  // too short for a step: only the removal happens
    // Delivers what is still queued; the contact with the destroyed ball must be gone by now, so
    // the wall hears nothing.
    physics().DispatchEvents();
    EXPECT_EQ(RecorderOf(wall).Count("enter"), 0);
}

}  // namespace
}  // namespace bt::physics_test
