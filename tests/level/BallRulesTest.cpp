/*
 * Checks what a contact does to a ball: the angle and speed it leaves with, the number it shows,
 * and how flame balls and bombs end and hand over to a normal ball. The contacts are made by hand:
 * Spawned copies a template, lets it start and makes it kinematic, then LeaveWith gives it a
 * velocity and calls OnCollisionExit. SetUp first turns on the paddle's isPlaying, because a Ball
 * ignores contacts until then. The flame and bomb tests also read the shared LevelState,
 * BlockManager and PlankMove instances, so they depend on the level that SetUp starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "level/Ball.h"
#include "level/Block.h"
#include "level/BlockManager.h"
#include "level/DestroyBall.h"
#include "level/LevelState.h"
#include "level/PlankMove.h"
#include "level/Tags.h"
#include "platform/core/Find.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "state/BallKinds.h"
#include "tests/level/LevelFixture.h"

namespace bt {
namespace {

// Multiplying by this turns degrees into radians, and AngleOf divides by it to go back.
constexpr float kRad = 3.14159265f / 180;

// Angles run counter-clockwise from the right, so 90 is straight up and negative angles point
// down: Heading(-60, 10) is about (5, -8.66).
Vec2 Heading(float degrees, float speed = 1) {
    return Vec2{std::cos(degrees * kRad), std::sin(degrees * kRad)} * speed;
}

class BallRulesTest : public LevelFixture {
  protected:
    void SetUp() override {
        StartLevel();
        PlankMove::Instance->isPlaying = true;
        wall = &GameObject::Create("wall");
        brick = &GameObject::Create("brick");
        // The wall object gets no such tag, so it can serve for anything that is not a brick, the
        // paddle included.
        brick->tag = Tags::kBlock;
    }

    // A copy of a ball template out in the open, started, held still so only the test moves it.
    template <class T = Ball>
    T& Spawned(const std::string& name, Vec3 at = {0, -1, 0}) {
        GameObject& o = Templates::Instantiate(name, at);
        // This frame must come before a test sets its own number: bomb and flame balls draw theirs
        // when they start and would overwrite it.
        Frames(1);
        o.GetComponent<Rigidbody2D>()->isKinematic = true;
        // T has to be the component the template carries. The "destroy" template has a DestroyBall
        // and no Ball, so the default T would dereference null there.
        return *o.GetComponent<T>();
    }
    template <class T>
    void LeaveWith(T& ball, GameObject& other, Vec2 velocity) {
        // The velocity goes in before the call because the rule reads it from the body and writes
        // the corrected one back to the same place.
        ball.rb->SetVelocity(velocity);
        Collision c;
        c.gameObject = &other;
        ball.OnCollisionExit(c);
    }
    // The result lies between -180 and 180, so up to the left reads as 170 and down to the left as
    // -170, which is how the expected angles are written.
    [[nodiscard]] static float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) / kRad; }

    GameObject* wall = nullptr;
    GameObject* brick = nullptr;
};

TEST_F(BallRulesTest, EveryBallTemplateGivesItsCopiesTheKindTheTableNames) {
    for (const BallKind& kind : kBallKinds) {
        // Kinds without a ball template have nothing to copy.
        if (!kind.ball) continue;
        SCOPED_TRACE(kind.ball);
        GameObject& copy = Templates::Instantiate(kind.ball, {0, -1, 0});
        // No frame has run since the copy was made, so the kind and the speed must come with the
        // template and not from the ball's start.
        EXPECT_EQ(Ball::KindOf(copy), kind.type);
        const Ball* ball = copy.GetComponent<Ball>();
        // A copy carries either a Ball or a DestroyBall, and both have a launch speed.
        EXPECT_EQ(ball ? ball->ballShootSpeed : copy.GetComponent<DestroyBall>()->ballShootSpeed,
                  kind.speed);
        GameObject::Destroy(copy);
    }
    // The normal ball has no kind either, so an empty result does not tell a normal ball from an
    // object that is no ball at all.
    EXPECT_EQ(Ball::KindOf(Templates::Instantiate("ball", {0, -1, 0})), std::nullopt);
    EXPECT_EQ(Ball::KindOf(Templates::Instantiate("prop4", {0, -1, 0})), std::nullopt)
        << "a pickup is no ball";
}

TEST_F(BallRulesTest, LeavesEveryContactAtItsSpeedAndNeverTooFlatOrSteepOffWallsAndPaddle) {
    struct Case {
        const char* what;
        float inDegrees;  // direction it leaves the contact with, before the rule
        bool offBrick;
        float outDegrees;
    };
    // Off anything but a brick, a direction closer than 10 degrees to an axis is moved out to 10
    // degrees while keeping its side: 95 is 5 past vertical and becomes 100, -177 is 3 below the
    // left and becomes -170. Exactly vertical has no side and goes left. Bricks leave the angle
    // alone.
    const Case cases[] = {
        {"paddle, 5 right", 5, false, 10},
        {"paddle, 85 left", 95, false, 100},
        {"wall, -3 right", -3, false, -10},
        {"wall, -3 left", -177, false, -170},
        {"wall, -85 right", -85, false, -80},
        {"wall, 45 is fine", 45, false, 45},
        {"straight up goes left", 90, false, 100},
        {"straight down goes left", -90, false, -100},
        {"brick, 3 kept", 3, true, 3},
        {"brick, -88 kept", -88, true, -88},
    };
    Ball& ball = Spawned("ball");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All go in at 6.5 and must come out at 10, so the speed is restored even where the angle
        // is kept.
        LeaveWith(ball, c.offBrick ? *brick : *wall, Heading(c.inDegrees, 6.5f));
        Vec2 out = ball.rb->velocity();
        EXPECT_NEAR(out.Length(), 10, 1e-4);
        EXPECT_NEAR(AngleOf(out), c.outDegrees, 1e-3);
    }
    // Nothing to keep from a stop: it goes off 10 degrees up to the left at full speed.
    LeaveWith(ball, *wall, {});
    EXPECT_NEAR(AngleOf(ball.rb->velocity()), 170, 1e-3);
    EXPECT_NEAR(ball.rb->velocity().Length(), 10, 1e-4);
    // Off a brick there is no direction to scale up to full speed, so a stopped ball stays
    // stopped.
    LeaveWith(ball, *brick, {});
    EXPECT_EQ(ball.rb->velocity(), Vec2{});
}

TEST_F(BallRulesTest, TheLightningBallKeepsItsOwnFasterSpeed) {
    Ball& ball = Spawned("lightning");
    // Without this the check below could not tell the ball's own speed from the normal ball's 10.
    EXPECT_GT(ball.ballShootSpeed, 10);
    LeaveWith(ball, *brick, Heading(30, 3));
    EXPECT_NEAR(ball.rb->velocity().Length(), ball.ballShootSpeed, 1e-4);
}

TEST_F(BallRulesTest, BeforeTheFirstLaunchContactsChangeNothing) {
    Ball& ball = Spawned("variety");
    PlankMove::Instance->isPlaying = false;
    // 7 lies outside the 0 to 2 that a variety ball draws, so any redraw would show.
    ball.num = 7;
    LeaveWith(ball, *wall, Heading(2, 3));
    EXPECT_EQ(ball.num, 7);
    EXPECT_NEAR(ball.rb->velocity().Length(), 3, 1e-4);
}

TEST_F(BallRulesTest, TheWreckingBallBouncesByTheSameRuleButKeepsItsSpeedOffBricks) {
    DestroyBall& ball = Spawned<DestroyBall>("destroy");
    EXPECT_EQ(ball.gameObject().GetComponent<Ball>(), nullptr);
    PlankMove::Instance->isPlaying = false;  // it does not wait for the first launch
    LeaveWith(ball, *wall, Heading(-3, 4));
    EXPECT_NEAR(AngleOf(ball.rb->velocity()), -10, 1e-3);
    EXPECT_NEAR(ball.rb->velocity().Length(), 10, 1e-4);
    // A Ball would be brought up to its launch speed here; this one leaves a brick at the 4 it
    // came with.
    LeaveWith(ball, *brick, Heading(2, 4));
    EXPECT_NEAR(ball.rb->velocity().Length(), 4, 1e-4);
}

TEST_F(BallRulesTest, TheVarietyBallRedrawsZeroToTwoAfterEveryContactAndShowsIt) {
    Ball& ball = Spawned("variety");
    EXPECT_TRUE(ball.isVariety);
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        // Odd turns use the wall and even ones the brick, so both sorts of contact take part in
        // the redraws.
        LeaveWith(ball, i % 2 ? *wall : *brick, Heading(40, 10));
        seen.insert(ball.num);
        ASSERT_EQ(ball.ballText->text, std::to_string(ball.num));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    // Only a variety ball redraws.
    Ball& plain = Spawned("weight");
    LeaveWith(plain, *wall, Heading(40, 10));
    EXPECT_EQ(plain.num, 2);
}

TEST_F(BallRulesTest, BombAndFlameBallsDrawThreeToNine) {
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        Ball& ball = Spawned(i % 2 ? "bomb" : "flame");
        seen.insert(ball.num);
        EXPECT_EQ(ball.ballText->text, std::to_string(ball.num));
        GameObject::Destroy(ball.gameObject());
    }
    // The set is ordered, so its ends are the smallest and the largest number drawn.
    EXPECT_EQ(*seen.begin(), 3);
    EXPECT_EQ(*seen.rbegin(), 9);
}

TEST_F(BallRulesTest, TheEvolutionBallGrowsOneEveryFiveBrickContactsUpToFive) {
    struct Case {
        int brickContacts;
        int num;
    };
    // The number is 1 plus one for every five brick contacts, capped at 5: 19 contacts give 1 + 3
    // = 4, and 32 would give 7 but stop at 5.
    for (Case c : {Case{4, 1}, Case{5, 2}, Case{19, 4}, Case{20, 5}, Case{32, 5}}) {
        SCOPED_TRACE(c.brickContacts);
        // Each case needs a new ball, since the count of contacts stays with the ball.
        Ball& ball = Spawned("evolution");
        EXPECT_EQ(ball.num, 1);
        for (int i = 0; i < c.brickContacts; ++i) {
            LeaveWith(ball, *brick, Heading(40, 10));
            // If walls counted, the case of 4 contacts would reach 8 and the ball would already
            // show 2.
            LeaveWith(ball, *wall, Heading(40, 10));  // walls do not count
        }
        EXPECT_EQ(ball.num, c.num);
        EXPECT_EQ(ball.ballText->text, std::to_string(c.num));
        GameObject::Destroy(ball.gameObject());
    }
}

TEST_F(BallRulesTest, AFlameBallBurnsOneSecondPerPointAfterItsFirstBrickThenANormalBallTakesOver) {
    Ball& flame = Spawned("flame", {0.5f, -1.5f, 0});
    // Replaces the random draw, so the burning time below is known.
    flame.num = 3;
    LeaveWith(flame, *wall, Heading(40, 10));
    // LeaveWith sends the ball off at full speed; stopping it keeps it near its starting point,
    // where the normal ball is expected later.
    flame.rb->SetVelocity({});
    Frames(90);
    EXPECT_FALSE(flame.isFlame) << "walls do not light it";
    EXPECT_EQ(flame.num, 3);

    LeaveWith(flame, *brick, Heading(40, 10));
    flame.rb->SetVelocity({});
    EXPECT_TRUE(LevelState::Instance->isFlame());
    // Started at 3, the ball shows 2 after the first second and is gone at the second tick,
    // between 1.9 and 2.1 s.
    Frames(66);  // 1.1 s
    EXPECT_EQ(flame.num, 2);
    Frames(48);  // 1.9 s
    EXPECT_FALSE(flame.gameObject().isDestroyed());
    Frames(12);  // 2.1 s
    EXPECT_EQ(Find("flame(Clone)"), nullptr);
    EXPECT_FALSE(LevelState::Instance->isFlame());
    Ball* normal = PlankMove::Instance->ball.get();
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->gameObject().name, "ball(Clone)");
    // No parent means the new ball flies free and is not held by the paddle.
    EXPECT_EQ(normal->gameObject().parent(), nullptr);
    // Launched from where the flame ball was, at most a few steps ago.
    EXPECT_NEAR(normal->transform().position().x, 0.5f, 1);
    EXPECT_NEAR(normal->transform().position().y, -1.5f, 1);
    EXPECT_GT(normal->rb->velocity().y, 0);
}

// A brick of the field's size on the brick layer, at a world position.
Block& Brick(Vec3 at, int hp, int destroy = 0) {
    GameObject& o = GameObject::Create("block");
    o.tag = Tags::kBlock;
    o.transform().SetLocalPosition(at);
    auto& sprite = o.AddComponent<SpriteRenderer>();
    auto& label = o.AddComponent<WorldText>();
    o.AddComponent<BoxCollider2D>().SetSize({0.58f, 0.58f});
    auto& block = o.AddComponent<Block>();
    // Block reaches its sprite and number label through these pointers, so a brick built by hand
    // has to be wired up itself.
    block.sr = &sprite;
    block.tm = &label;
    block.hp = hp;
    block.destroy = destroy;
    return block;
}

TEST_F(BallRulesTest, ABombBlastsEveryBrickWithinOneUnitOnceThenANormalBallLaunchesFromThere) {
    // From the bomb the centers are 0.5, 0.7, about 0.92 and 1.5 away, so the first three are in
    // reach and the last is not, even measured to its near edge at 1.21.
    Vec3 at{0, -2.0f, 0};
    Block* bricks[] = {&Brick({0, -1.5f, 0}, 0), &Brick({0.7f, -2.0f, 0}, 0),
                       &Brick({-0.7f, -1.4f, 0}, 0), &Brick({1.5f, -2.0f, 0}, 0)};
    Frames(1);  // the bricks draw their numbers; set them after
    const int hp[] = {10, 3, 20, 10};
    for (int i = 0; i < 4; ++i) bricks[i]->hp = hp[i];
    bricks[1]->destroy = 1;
    Ball& bomb = Spawned("bomb", at);
    bomb.num = 4;
    // Only the change in this count matters, as the level's own field is in it too.
    int blocks = BlockManager::Instance->blocks;

    Collision begin;
    begin.gameObject = &bomb.gameObject();
    bricks[0]->OnCollisionEnter(begin);
    EXPECT_EQ(bricks[0]->hp, 10) << "no damage when the contact begins";

    LeaveWith(bomb, bricks[0]->gameObject(), Heading(-60, 10));
    // No frame runs between the two contacts. A second blast would take the first brick from 6 to
    // 2 and the third from 16 to 12.
    LeaveWith(bomb, bricks[2]->gameObject(), Heading(-60, 10));  // one blast only
    EXPECT_EQ(bricks[0]->hp, 6);
    // 3 points against a bomb of 4 plus one destroy layer: the brick breaks, and it is the only
    // one that lowers the block count.
    EXPECT_TRUE(bricks[1]->isOver);
    EXPECT_EQ(bricks[2]->hp, 16);
    EXPECT_EQ(bricks[3]->hp, 10);
    EXPECT_EQ(BlockManager::Instance->blocks, blocks - 1);
    EXPECT_TRUE(bomb.gameObject().isDestroyed());
    int slag = 0;
    for (const auto& root : app->engine().scenes().activeScene().roots())
        if (root->name == "slag(Clone)") {
            ++slag;
            // The hit effect appears where the bomb was, not at the brick it belongs to.
            EXPECT_NEAR(root->transform().position().x, at.x, 1e-4);
            EXPECT_NEAR(root->transform().position().y, at.y, 1e-4);
        }
    EXPECT_EQ(slag, 2) << "each surviving brick";
    ASSERT_NE(Find("bombEffect(Clone)"), nullptr);
    Ball* normal = PlankMove::Instance->ball.get();
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->gameObject().name, "ball(Clone)");
    // Still the same step, so the new ball has not moved and must be exactly at the bomb's place.
    EXPECT_NEAR(normal->transform().position().x, at.x, 1e-4);
    EXPECT_NEAR(normal->transform().position().y, at.y, 1e-4);
    EXPECT_GT(normal->gameObject().GetComponent<Rigidbody2D>()->velocity().y, 0);
}

}  // namespace
}  // namespace bt
