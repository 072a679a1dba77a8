/*
 * Checks what a touch does to a brick: the points it loses, its flash, effects and pickup, and the
 * burning and destroy layers that go on working afterwards. Brick builds a started brick and
 * Hitter a bare object with only the ball data the rules read; Touch then calls the brick's
 * OnCollisionEnter directly, so each hit happens exactly when a test wants it. Brick and Hitter
 * both run a frame, which also moves any timers already going. Burning further depends on the
 * flame flag in the shared LevelState, which the tests set themselves.
 */
#include <gtest/gtest.h>

#include <optional>

#include "level/Ball.h"
#include "level/Block.h"
#include "level/BlockManager.h"
#include "level/DestroyBall.h"
#include "level/Layers.h"
#include "level/LevelState.h"
#include "level/Prop.h"
#include "level/Tags.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "tests/level/LevelFixture.h"

namespace bt {
namespace {

// Lets the tests give Frames a time in seconds.
constexpr int kStepsPerSecond = 60;  // frames

class BlockRulesTest : public LevelFixture {
  protected:
    void SetUp() override { StartLevel(); }

    // A started brick like the field's, below the level's own field; its number is set after its
    // start drew one.
    Block& Brick(int hp, Block_Type type = Block_Type::Normal, Vec3 at = {0, -1.5f, 0}) {
        GameObject& o = GameObject::Create("block");
        o.tag = Tags::kBlock;
        o.transform().SetLocalPosition(at);
        auto& sprite = o.AddComponent<SpriteRenderer>();
        auto& label = o.AddComponent<WorldText>();
        auto& shape = o.AddComponent<BoxCollider2D>();
        shape.SetSize({0.58f, 0.58f});
        shape.SetLayer(Layers::Brick);
        auto& block = o.AddComponent<Block>();
        block.sr = &sprite;
        block.tm = &label;
        block.block_Type = type;
        // Nine names for the nine special types, with the index one below the type: a brick of
        // type 4 drops "prop3".
        for (int k = 0; k < 9; ++k) block.props.push_back("prop" + std::to_string(k));
        Frames(1);
        block.hp = hp;
        return block;
    }
    // A ball that touches bricks, made only of what the rules read: a Ball of the kind (none for
    // the normal ball) with the number, or for the wrecking ball a DestroyBall. Its name tells
    // the rules nothing.
    GameObject& Hitter(int num, std::optional<Prop_Type> kind = std::nullopt) {
        GameObject& o = GameObject::Create("hitter");
        o.transform().SetLocalPosition({0.3f, -2.2f, 0});
        // The wrecking ball has no Ball component, so it has no number to set and num is ignored.
        if (kind == Prop_Type::Destroy) {
            o.AddComponent<DestroyBall>();
            Frames(1);
            return o;
        }
        // The kind must be in place before the frame below, because the start decides by it
        // whether to draw a number.
        o.AddComponent<Ball>().kind = kind;
        Frames(1);  // the ball starts (bomb and flame balls draw a number), then gets ours
        o.GetComponent<Ball>()->num = num;
        return o;
    }
    static void Touch(Block& block, GameObject& by) {
        // Only the object is filled in; the brick finds out what hit it from that object's
        // components.
        Collision c;
        c.gameObject = &by;
        block.OnCollisionEnter(c);
    }
    [[nodiscard]] int Count(const std::string& name) const {
        int n = 0;
        // Looks at root objects only, so effects parented to a brick are not counted. Destroyed
        // objects can still be listed until a frame has passed, hence the second test.
        for (const auto& root : app->engine().scenes().activeScene().roots())
            n += root->name == name && !root->isDestroyed();
        return n;
    }
};

TEST_F(BlockRulesTest, AHitTakesTheBallsNumberPlusDestroyLayersNeverBelowZero) {
    struct Case {
        int hp;
        int destroy;
        int num;
        int left;
    };
    // Damage is num + destroy, stopped at 0: 5 - (3 + 2) = 0 and 2 - 5 also gives 0. In 4 - (0 +
    // 3) = 1 the layers work even when the ball itself takes nothing, and the last case still
    // flashes and sounds with no damage at all.
    for (Case c : {Case{5, 2, 3, 0}, Case{10, 0, 3, 7}, Case{2, 0, 5, 0}, Case{4, 3, 0, 1},
                   Case{4, 0, 0, 4}}) {
        SCOPED_TRACE(testing::Message() << c.hp << " - (" << c.num << " + " << c.destroy << ")");
        Block& block = Brick(c.hp);
        block.destroy = c.destroy;
        GameObject& ball = Hitter(c.num);
        // Earlier cases have played the sound and changed the block count as well, so both are
        // compared with their values just before the touch.
        int hits = Played("hit");
        int blocks = BlockManager::Instance->blocks;
        Touch(block, ball);
        EXPECT_EQ(block.hp, c.left);
        EXPECT_EQ(block.tm->text, std::to_string(c.left));
        EXPECT_EQ(Played("hit"), hits + 1);
        EXPECT_NEAR(block.sr->color.a, 100.0f / 255, 1e-4) << "flashed";
        EXPECT_EQ(block.isOver, c.left == 0);
        EXPECT_EQ(BlockManager::Instance->blocks, blocks - (c.left == 0));
        // The brick is marked destroyed within the touch but can still be read until the next
        // frame, so all checks come before it.
        EXPECT_EQ(block.gameObject().isDestroyed(), c.left == 0);
        Frames(1);
    }
}

TEST_F(BlockRulesTest, TheHitFlashFadesBackInHalfASecondEvenWithTheGameStopped) {
    Block& block = Brick(20);
    Touch(block, Hitter(1));
    // With game time at 0 the fade can only finish if it runs on unscaled time. 36 frames are 0.6
    // s, a little more than it needs.
    Time::timeScale = 0;
    Frames(36);
    EXPECT_NEAR(block.sr->color.a, 1, 1e-4);
    Time::timeScale = 1;
    Touch(block, Hitter(1));
    EXPECT_NEAR(block.sr->color.a, 100.0f / 255, 1e-4) << "the flash replays";
}

TEST_F(BlockRulesTest, ABrickBreaksAndReportsExactlyOnceWhenHitTwiceInOneStep) {
    Block& block = Brick(3, Block_Type::Bomb);
    block.isFlame = true;
    block.flameNum = 5;
    block.timer = 0.99f;
    LevelState::Instance->SetFlame(true);
    GameObject& ball = Hitter(1);
    // Set after Hitter, whose frame may already let the fire take a point. With 1 left, the first
    // touch breaks the brick and the second meets one that is already over.
    block.hp = 1;
    int blocks = BlockManager::Instance->blocks;
    Touch(block, ball);
    Touch(block, ball);
    Frames(1);  // and a burning tick reaching 0 as well
    // Each of these would be doubled if the second touch were handled like the first: the report
    // to the manager, the sound, the pickup and the break effect.
    EXPECT_EQ(BlockManager::Instance->blocks, blocks - 1);
    EXPECT_EQ(Played("broken"), 1);
    EXPECT_EQ(Count("prop3(Clone)"), 1);
    EXPECT_EQ(Count("blockEffect(Clone)"), 1);
    EXPECT_EQ(Count("slag(Clone)"), 0) << "a broken brick gets no hit effect";
}

TEST_F(BlockRulesTest, OnlySpecialBricksDropThePickupOfTheirKind) {
    // Type 0 is the normal brick and drops nothing; types 1 to 9 drop prop0 to prop8.
    for (int type = 0; type <= 9; ++type) {
        SCOPED_TRACE(type);
        Block& block = Brick(1, static_cast<Block_Type>(type));
        Touch(block, Hitter(1));
        int dropped = 0;
        // Adding up all nine shows that no other pickup comes along with the right one.
        for (int k = 0; k < 9; ++k) dropped += Count("prop" + std::to_string(k) + "(Clone)");
        EXPECT_EQ(dropped, type == 0 ? 0 : 1);
        if (type > 0) {
            GameObject* pickup = Find("prop" + std::to_string(type - 1) + "(Clone)");
            ASSERT_NE(pickup, nullptr);
            EXPECT_EQ(pickup->tag, "Prop");
            EXPECT_EQ(static_cast<int>(pickup->GetComponent<Prop>()->prop_Type), type - 1);
            EXPECT_NEAR(pickup->transform().position().y, -1.5f, 1e-4);
            // A pickup left lying would be counted again for the next type and make its total 2.
            GameObject::Destroy(*pickup);
        }
        Frames(1);
    }
}

TEST_F(BlockRulesTest, APickupFallsStraightThroughBricksAndTakesNothing) {
    Block& below = Brick(20, Block_Type::Normal, {0.6f, -1.6f, 0});
    GameObject& pickup = Templates::Instantiate("prop2", {0.6f, 0.2f, 0});
    Frames(kStepsPerSecond);
    Vec3 at = pickup.transform().position();
    EXPECT_NEAR(at.x, 0.6f, 1e-4);
    // The brick's center is at -1.6, so the pickup is past it and was not stopped on top.
    EXPECT_LT(at.y, -1.8f) << "it went through the brick";
    float speed = -pickup.GetComponent<Rigidbody2D>()->velocity().y;
    Frames(10);
    // Equal speed ten frames later means it falls steadily and does not accelerate.
    EXPECT_NEAR(-pickup.GetComponent<Rigidbody2D>()->velocity().y, speed, 1e-4);
    EXPECT_EQ(below.hp, 20);
    Touch(below, pickup);
    EXPECT_EQ(below.hp, 20);
    // Exactly one sound, from the touch made by hand, also proves that the fall itself never
    // counted as a hit.
    EXPECT_EQ(Played("hit"), 1) << "a pickup still flashes the brick";
}

TEST_F(BlockRulesTest, AWeightBallHitShowsItsOwnEffectOtherwiseSlagSinks) {
    Block& block = Brick(20);
    Touch(block, Hitter(2, Prop_Type::Weight));
    EXPECT_EQ(Count("weightEffect(Clone)"), 1);
    EXPECT_EQ(Count("slag(Clone)"), 0);
    GameObject& ball = Hitter(1);
    // The slag starts at the ball, not at the brick, so the sink is measured from here.
    Vec3 at = ball.transform().position();
    Touch(block, ball);
    GameObject* slag = Find("slag(Clone)");
    ASSERT_NE(slag, nullptr);
    EXPECT_EQ(block.eff.get(), slag);
    Frames(33);  // 0.55 s of the 0.6 s sink
    EXPECT_NEAR(slag->transform().position().y, at.y - 0.5f, 0.01f);
    EXPECT_NEAR(slag->transform().position().x, at.x, 1e-4);
    // 43 frames are about 0.72 s, past the end of the sink.
    Frames(10);
    EXPECT_EQ(block.eff.get(), nullptr) << "the effect removes itself";
}

TEST_F(BlockRulesTest, AHitFollowsTheKindItsTemplateGaveNotTheCopysName) {
    Block& block = Brick(10);
    GameObject& normal = Templates::Instantiate("ball", {0.3f, -2.2f, 0});
    GameObject& flame = Templates::Instantiate("flame", {-0.3f, -2.2f, 0});
    Frames(1);
    // Names are swapped after the start, so a rule that went by name would burn the brick on the
    // first touch and take points on the second.
    normal.name = "flame(Clone)";
    flame.name = "ball(Clone)";
    Touch(block, normal);
    EXPECT_EQ(block.hp, 9);
    EXPECT_FALSE(block.isFlame);
    Touch(block, flame);
    EXPECT_EQ(block.hp, 9);
    EXPECT_TRUE(block.isFlame);
    // The flame ball drew its number at random, so the brick is compared with the ball and not
    // with a fixed value.
    EXPECT_EQ(block.flameNum, flame.GetComponent<Ball>()->num);
}

TEST_F(BlockRulesTest, ABurningBrickLosesAPointASecondWhileAFlameBallBurns) {
    Block& block = Brick(10);
    GameObject& flame = Hitter(3, Prop_Type::Flame);
    Touch(block, flame);
    EXPECT_EQ(block.hp, 10) << "no direct damage";
    EXPECT_TRUE(block.isFlame);
    ASSERT_NE(block.flameEff.get(), nullptr);
    EXPECT_EQ(block.flameEff->parent(), &block.gameObject());
    // Touch only informs the brick, and this ball never has its own contact handled, so the flag
    // has to be raised by hand.
    LevelState::Instance->SetFlame(true);

    // The extra 6 frames carry the test safely past the tick at one second; they also count toward
    // the next tick.
    Frames(kStepsPerSecond + 6);
    EXPECT_EQ(block.hp, 9);
    flame.GetComponent<Ball>()->num = 8;
    Touch(block, flame);  // a second touch neither relights nor resets
    // The brick took 3 from the ball and the first tick left 2; the 8 is ignored while it burns.
    EXPECT_EQ(block.flameNum, 2);

    LevelState::Instance->SetFlame(false);  // no flame ball burning: the ticks hold still
    Frames(3 * kStepsPerSecond);
    EXPECT_EQ(block.hp, 9);
    EXPECT_TRUE(block.isFlame) << "its flame ball still exists";

    LevelState::Instance->SetFlame(true);
    // The 6 frames from before the pause still count, so the second tick comes after about 54 of
    // these.
    Frames(kStepsPerSecond);
    EXPECT_EQ(block.hp, 8);
    // A ball of 3 gives three ticks but costs only two points, 10 to 8.
    Frames(kStepsPerSecond);  // the third tick puts it out without a point
    EXPECT_EQ(block.hp, 8);
    EXPECT_FALSE(block.isFlame);
    EXPECT_TRUE(block.flameEff.get() == nullptr || block.flameEff->isDestroyed());
}

TEST_F(BlockRulesTest, ABrickLitWithOneTickGoesOutAtItsFirstTick) {
    Block& block = Brick(10);
    // The same count at its lowest: the single tick is also the last one, so no point is lost.
    Touch(block, Hitter(1, Prop_Type::Flame));
    LevelState::Instance->SetFlame(true);
    Frames(kStepsPerSecond + 6);
    EXPECT_EQ(block.hp, 10);
    EXPECT_FALSE(block.isFlame);
}

TEST_F(BlockRulesTest, TheFireGoesOutOnceItsFlameBallIsGoneAndNoneBurns) {
    Block& block = Brick(10);
    GameObject& flame = Hitter(9, Prop_Type::Flame);
    Touch(block, flame);
    // Both conditions are needed. With the flag down but the ball still there, the brick keeps
    // burning, as the test above shows.
    LevelState::Instance->SetFlame(false);  // the flame ball fell out
    GameObject::Destroy(flame);
    Frames(1);
    Frames(1);
    EXPECT_FALSE(block.isFlame);
    EXPECT_EQ(block.flameEff.get(), nullptr);
    // Two frames are far less than the second a tick needs, so the fire goes out without costing a
    // point.
    EXPECT_EQ(block.hp, 10);
}

TEST_F(BlockRulesTest, WreckingContactsStackUpToThreeLayersThatWearOffEveryTwoSeconds) {
    Block& block = Brick(20);
    GameObject& wrecking = Hitter(0, Prop_Type::Destroy);
    // The fourth touch shows the cap: three layers are the most a brick holds.
    for (int i = 0; i < 4; ++i) Touch(block, wrecking);
    EXPECT_EQ(block.hp, 20) << "the wrecking ball takes nothing itself";
    EXPECT_EQ(block.destroy, 3);
    EXPECT_TRUE(block.isDestroy);
    GameObject* marker = block.destroyEff.get();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->parent(), &block.gameObject());

    struct Step {
        float seconds;
        int layers;
    };
    float elapsed = 0;
    // Times count from the last touch, and a layer goes at 2, 4 and 6 s. Each check stands 0.1 s,
    // or 6 frames, from a change.
    for (Step s : {Step{1.9f, 3}, Step{2.1f, 2}, Step{4.1f, 1}, Step{5.9f, 1}, Step{6.1f, 0}}) {
        // Runs only the time since the previous step. The cast may cut off a frame, which the
        // 6-frame margin absorbs.
        Frames(static_cast<int>((s.seconds - elapsed) * kStepsPerSecond));
        elapsed = s.seconds;
        SCOPED_TRACE(s.seconds);
        EXPECT_EQ(block.destroy, s.layers);
    }
    EXPECT_FALSE(block.isDestroy);
    EXPECT_EQ(block.destroyEff.get(), nullptr);

    Touch(block, wrecking);
    // Hitter's one frame is far too short for the new layer to wear off, so the hit takes 2 + 1 =
    // 3 from 20.
    Touch(block, Hitter(2));
    EXPECT_EQ(block.hp, 17) << "a layer adds a point to the next hit";
}

}  // namespace
}  // namespace bt
