/*
 * Plays the real level through queued touches, keys and paddle contacts to check dragging,
 * launching, pickups and the walls. Most tests call Ready to get past the easy-mode offer, then
 * Tap to launch the waiting ball, because pickups caught before that give nothing. Pointer helpers
 * take world coordinates, queue one event and run one frame, so its effect can be read straight
 * after the call. Catch is different: it hands the contact to the paddle directly, with no frame
 * in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "level/ArenaSize.h"
#include "level/Ball.h"
#include "level/GameBtnManager.h"
#include "level/LevelState.h"
#include "level/PaddleSize.h"
#include "level/PlankMove.h"
#include "platform/core/Find.h"
#include "platform/core/Templates.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "state/PropType.h"
#include "tests/level/LevelFixture.h"

namespace bt {
namespace {

class PlankMoveTest : public LevelFixture {
  protected:
    // A plain level (no kind to introduce) with its easy-mode offer closed, ready for input.
    void Ready() {
        // The level number must be stored before StartLevel, which builds the scene from it.
        PlayerPrefs::SetInt("Level", 2);
        StartLevel();
        GameBtnManager::Instance->EasyClose();
        // Two thirds of a second for the closing panel to go; until it has, the paddle ignores
        // input.
        Frames(40);
        // A failed ASSERT here leaves only this helper; the calling test records the failure but
        // runs on.
        ASSERT_FALSE(GameBtnManager::Instance->easy->activeInHierarchy());
    }
    PlankMove& Paddle() { return *PlankMove::Instance; }
    float PaddleX() { return Paddle().transform().position().x; }
    float PaddleY() { return Paddle().transform().position().y; }
    Vec2 Screen(float x, float y) { return Camera::main()->WorldToScreenPoint({x, y}); }
    void Down(float x, float y) {
        backend->QueuePointerDown(Screen(x, y));
        Frames(1);
    }
    void Move(float x, float y) {
        backend->QueuePointerMove(Screen(x, y));
        Frames(1);
    }
    void Up() {
        // Releases where the pointer already is, so letting go does not drag the paddle.
        backend->QueuePointerUp(Input::mousePosition());
        Frames(1);
    }
    void Tap() {
        Down(0, PaddleY());
        Up();
    }
    // Every object that moves as a ball, the waiting one included.
    std::vector<GameObject*> Balls() {
        std::vector<GameObject*> found;
        // Searched by body and not by Ball, since a ball such as the wrecking one may carry no
        // Ball component. Pickups are left out by their tag, and the paddle by its address.
        for (Rigidbody2D* rb : FindObjectsOfType<Rigidbody2D>()) {
            GameObject& o = rb->gameObject();
            if (o.tag != "Prop" && !o.isDestroyed() && &o != &Paddle().gameObject())
                found.push_back(&o);
        }
        return found;
    }
    // A pickup of that kind touching the paddle at `at`.
    GameObject& Catch(Prop_Type kind, Vec3 at) {
        // The template name is built from the enum's number: Weight is 2, so it is made from
        // "prop2".
        GameObject& pickup = Templates::Instantiate("prop" + std::to_string(int(kind)), at);
        Collision contact;
        contact.gameObject = &pickup;
        Paddle().OnCollisionEnter(contact);
        return pickup;
    }
};

TEST_F(PlankMoveTest, DragKeepsTheGrabOffsetAndStopsAtTheClamp) {
    Ready();
    float y = PaddleY();
    float start = PaddleX();
    // The grab is 0.4 right of the centre and that offset is kept: a pointer at start + 1.0 puts
    // the centre at start + 0.6.
    Down(start + 0.4f, y);  // off-centre grab: no jump
    EXPECT_NEAR(PaddleX(), start, 1e-3);
    Move(start + 1.0f, y);
    EXPECT_NEAR(PaddleX(), start + 0.6f, 1e-3);
    Move(4.0f, y);
    EXPECT_NEAR(PaddleX(), kPlateMaxX, 1e-4);
    Move(-5.0f, y);
    EXPECT_NEAR(PaddleX(), -kPlateMaxX, 1e-4);
    EXPECT_NEAR(PaddleY(), y, 1e-5);
    Up();
    // Released, the paddle no longer follows the pointer.
    Move(0, y);
    EXPECT_NEAR(PaddleX(), -kPlateMaxX, 1e-4);
}

TEST_F(PlankMoveTest, TheWaitingBallRidesThePaddleAndOnlyTheFirstReleaseLaunchesIt) {
    Ready();
    ASSERT_EQ(Balls().size(), 1u);
    GameObject* waiting = Balls().front();
    EXPECT_EQ(waiting->name, "ball(Clone)");
    // While it waits, the ball is a child of the paddle, which is what makes it follow; launching
    // clears the parent.
    EXPECT_EQ(waiting->parent(), &Paddle().gameObject());
    EXPECT_NEAR(waiting->transform().lossyScale().x, 1, 1e-4) << "the scaled paddle shrank it";
    float y = PaddleY();
    Down(0, y);
    Move(1.0f, y);
    EXPECT_NEAR(waiting->transform().position().x, PaddleX(), 1e-4);
    EXPECT_FALSE(Paddle().isPlaying);

    Up();
    EXPECT_TRUE(Paddle().isPlaying);
    EXPECT_EQ(waiting->parent(), nullptr);
    EXPECT_NEAR(waiting->transform().lossyScale().x, 1, 1e-4);
    Vec2 v = waiting->GetComponent<Rigidbody2D>()->velocity();
    EXPECT_NEAR(v.Length(), waiting->GetComponent<Ball>()->ballShootSpeed, 1e-3);
    EXPECT_GT(v.y, 0);
    EXPECT_NEAR(waiting->transform().position().x, 1.0f, 0.01f);

    // Later in play, after bounces: a second release or Space must leave its course alone.
    Frames(5);
    Rigidbody2D& body = *waiting->GetComponent<Rigidbody2D>();
    // A course unlike a fresh launch, so a second launch would show up as a changed velocity, and
    // an extra ball as a changed count.
    body.SetVelocity({-2, 5});
    Tap();
    backend->QueueKeyPress(Key::Space);
    Frames(1);
    EXPECT_EQ(Balls().size(), 1u);
    EXPECT_NEAR(body.velocity().x, -2, 1e-3);
    EXPECT_NEAR(body.velocity().y, 5, 1e-3);
}

TEST_F(PlankMoveTest, KeysMoveThePaddleSteadilyAndSpaceLaunches) {
    Ready();
    float start = PaddleX();
    // KeyDown holds the key until KeyUp. Fifteen frames at 60 a second are 0.25 s, hence a quarter
    // of keySpeed below.
    Input::KeyDown(Key::D);
    Frames(15);
    Input::KeyUp(Key::D);
    EXPECT_NEAR(PaddleX(), start + Paddle().keySpeed * 0.25f, 0.02f);
    Input::KeyDown(Key::Left);
    // Two seconds of holding, enough to reach the left clamp and stay there.
    Frames(120);
    Input::KeyUp(Key::Left);
    EXPECT_NEAR(PaddleX(), -kPlateMaxX, 1e-4);
    backend->QueueKeyPress(Key::Space);
    Frames(1);
    EXPECT_TRUE(Paddle().isPlaying);
}

TEST_F(PlankMoveTest, NothingAnswersWhileTheLevelIsOverOrAStartPanelIsShown) {
    PlayerPrefs::SetInt("Level", 2);
    StartLevel();
    ASSERT_TRUE(GameBtnManager::Instance->easy->activeInHierarchy());
    float x = PaddleX();
    float y = PaddleY();
    // Tries every control at once: a drag that would shift the paddle by 1.0, a release that would
    // launch, then both keys in one frame.
    auto tryToPlay = [&] {
        Down(x + 0.2f, y);
        Move(x + 1.2f, y);
        Up();
        backend->QueueKeyPress(Key::Space);
        backend->QueueKeyPress(Key::Right);
        Frames(1);
        EXPECT_NEAR(PaddleX(), x, 1e-5);
        EXPECT_FALSE(Paddle().isPlaying);
    };
    {
        SCOPED_TRACE("easy-mode offer open");
        tryToPlay();
    }
    GameBtnManager::Instance->EasyClose();
    Frames(40);
    LevelState::Instance->ReportLoss();
    {
        SCOPED_TRACE("level over");
        tryToPlay();
    }
    EXPECT_EQ(Balls().front()->parent(), &Paddle().gameObject());
}

TEST_F(PlankMoveTest, ATouchThatStartsOnTheHudNeitherDragsNorLaunches) {
    Ready();
    Vec2 onHud{-1, -1};
    // Walks down the middle column in steps of 10 pixels and stops at the first HUD element; a y
    // still at -1 means none was found.
    for (float y = 0; y < 400 && onHud.y < 0; y += 10)
        if (EventSystem::Raycast({540, y})) onHud = {540, y};
    ASSERT_GE(onHud.y, 0) << "no HUD element along the top";
    float x = PaddleX();
    backend->QueuePointerDown(onHud);
    Frames(1);
    // The touch belongs to the HUD from its start, so moving it over the world and releasing it
    // there must do nothing.
    Move(x + 1, PaddleY());
    Up();
    EXPECT_NEAR(PaddleX(), x, 1e-5);
    EXPECT_FALSE(Paddle().isPlaying);
    // The next touch on the world is the player's again.
    Tap();
    EXPECT_TRUE(Paddle().isPlaying);
}

// The balls one pickup kind is expected to create, by place and in the order they are found.
// Cracking, for example, gives one where it touched and one from the paddle.
struct Caught {
    Prop_Type kind;
    std::vector<std::string> atPickup;  // balls created where the pickup touched
    std::vector<std::string> fromPaddle;
};

TEST_F(PlankMoveTest, EachPickupTurnsIntoItsBallsAllLaunchedUpwards) {
    const std::vector<Caught> cases = {
        {Prop_Type::LongBoard, {"ball(Clone)"}, {}},
        {Prop_Type::Cracking, {"ball(Clone)"}, {"cracking(Clone)"}},
        {Prop_Type::Weight, {"weight(Clone)"}, {}},
        {Prop_Type::Bomb, {"bomb(Clone)"}, {}},
        {Prop_Type::Flame, {"flame(Clone)"}, {}},
        {Prop_Type::Lightning, {"lightning(Clone)"}, {}},
        {Prop_Type::Variety, {}, {"variety(Clone)"}},
        {Prop_Type::Destroy, {}, {"destroy(Clone)"}},
        {Prop_Type::Evolution, {"evolution(Clone)"}, {}},
    };
    Ready();
    // Play has to be under way, or the pickups would vanish without creating anything.
    Tap();
    GameObject* first = Balls().front();
    Vec3 paddleBall = Paddle().ballPos->transform().position();
    // Set well apart from the paddle's own ball position, so the two places of creation can be
    // told apart.
    const Vec3 at{0.7f, PaddleY() + 0.3f, 0};
    // Runs on across the cases, as they share one level and its sound count.
    int eaten = 0;
    for (const Caught& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // What is not in this snapshot after the catch is new. No frame runs in between, so new
        // balls still stand exactly where they were created.
        std::vector<GameObject*> before = Balls();
        GameObject& pickup = Catch(c.kind, at);
        EXPECT_TRUE(pickup.isDestroyed());
        EXPECT_EQ(Played("Eat"), ++eaten);
        std::vector<std::string> atPickup;
        std::vector<std::string> fromPaddle;
        for (GameObject* o : Balls()) {
            if (std::find(before.begin(), before.end(), o) != before.end()) continue;
            EXPECT_EQ(o->parent(), nullptr) << o->name;
            Vec2 v = o->GetComponent<Rigidbody2D>()->velocity();
            const Ball* ball = o->GetComponent<Ball>();
            // A ball without a Ball component has no ballShootSpeed to compare with, so 10 is
            // expected.
            EXPECT_NEAR(v.Length(), ball ? ball->ballShootSpeed : 10, 1e-3) << o->name;
            // Upwards, at most 45 degrees from the vertical.
            EXPECT_GE(v.y, std::abs(v.x) - 1e-3) << o->name;
            Vec3 p = o->transform().position();
            if (std::abs(p.x - at.x) < 1e-3 && std::abs(p.y - at.y) < 1e-3)
                atPickup.push_back(o->name);
            else if (std::abs(p.x - paddleBall.x) < 1e-3 && std::abs(p.y - paddleBall.y) < 1e-3)
                fromPaddle.push_back(o->name);
            else
                ADD_FAILURE() << o->name << " created at " << p.x << ", " << p.y;
        }
        EXPECT_EQ(atPickup, c.atPickup);
        EXPECT_EQ(fromPaddle, c.fromPaddle);
        // The paddle's current ball must have moved on from the one launched at the start.
        EXPECT_NE(PlankMove::Instance->currentBall.get(), first);
    }
}

TEST_F(PlankMoveTest, APickupBeforeTheFirstLaunchVanishesAndAFallingOneIsCaught) {
    Ready();
    GameObject& early = Catch(Prop_Type::Cracking, {0, PaddleY() + 0.3f, 0});
    EXPECT_TRUE(early.isDestroyed());
    // Lets the frame finish before counting, so anything the early pickup created would be seen.
    Frames(1);
    EXPECT_EQ(Balls().size(), 1u);
    EXPECT_EQ(Played("Eat"), 0);

    Tap();
    // A real pickup falling onto the paddle from above, through the physics contacts.
    Templates::Instantiate("prop2", {PaddleX() + 0.5f, PaddleY() + 0.8f, 0});
    // Half a second for the pickup to fall 0.8 units and be caught.
    Frames(30);
    EXPECT_EQ(Find("prop2(Clone)"), nullptr);
    EXPECT_NE(Find("weight(Clone)"), nullptr);
    EXPECT_EQ(Played("Eat"), 1);
}

// A base board and its expected collider width when long. The width is listed because it is no
// fixed addition: 3.7 grows by 2.0, but 5 by 1.9.
struct Board {
    float scale;
    float bcSize;
    float longWidth;
};

TEST_F(PlankMoveTest, LongBoardWidensForTenSecondsThenNarrowsBackToTheBase) {
    for (const Board& b : {Board{1, 3.7f, 5.7f}, Board{1.3f, 5, 6.9f}}) {
        SCOPED_TRACE(b.scale);
        Ready();
        GameBtnManager& menus = *GameBtnManager::Instance;
        menus.scale = b.scale;
        menus.bcSize = b.bcSize;
        Tap();
        Transform& look = Paddle().transform();
        Catch(Prop_Type::LongBoard, {0, PaddleY() + 0.3f, 0});
        // The collider widens at once, while the visible board takes about half a second to reach
        // its scale.
        EXPECT_FLOAT_EQ(Paddle().bc->size().x, b.longWidth);
        Frames(31);
        EXPECT_NEAR(look.localScale().x, b.scale + 0.5f, 1e-4);
        // While long, the board has height scale 1 even if its base is 1.3; the base height
        // returns when it narrows.
        EXPECT_NEAR(look.localScale().y, 1, 1e-4);
        Frames(4 * 60);  // a second one within the 10 s widens nothing further
        Catch(Prop_Type::LongBoard, {0, PaddleY() + 0.3f, 0});
        EXPECT_NEAR(look.localScale().x, b.scale + 0.5f, 1e-4);
        // Frames so far: 31 + 240 + 320 = 591, or 9.85 s. The next 15 make 10.1 s, so the first
        // pickup's time has run out; had the second restarted it, the board would still be long.
        Frames(5 * 60 + 20);  // just short of 10 s after the first
        EXPECT_FLOAT_EQ(Paddle().bc->size().x, b.longWidth);
        Frames(15);
        EXPECT_FLOAT_EQ(Paddle().bc->size().x, b.bcSize);
        EXPECT_FLOAT_EQ(Paddle().bc->size().y, 0.6f);
        Frames(31);
        EXPECT_NEAR(look.localScale().x, b.scale, 1e-4);
        EXPECT_NEAR(look.localScale().y, b.scale, 1e-4);
        // The level is torn down before its store is replaced, and PlayerPrefs is pointed at the
        // new one, so the next board starts with nothing saved.
        app.reset();
        store = PrefStore::InMemory();
        PlayerPrefs::Use(store.get());
    }
}

// A ball the board missed, met by the board's corner or side.
struct Sweep {
    const char* what;
    Vec2 ball;             // x world units, y above the board's face
    Vec2 velocity;         // world units per second
    float from, to, step;  // the board's path, world units, a step a frame
};

// The board follows the finger by jumps. Whatever it does to a ball it missed, or to a pickup it
// lands on beside a wall, no ball is ever outside the walls.
TEST_F(PlankMoveTest, NoBallLeavesTheArenaWhateverTheBoardDoes) {
    // The furthest a ball's centre may be from the middle: the wall less the ball's radius, plus a
    // small tolerance.
    static constexpr float kInside = kArenaHalfWidth - kBallRadius + 1e-3f;
    // Written for the right side and mirrored by the sign in side. Each velocity is about 10 units
    // long. In the second sweep the board goes from 0 to 0.84 on its first frame and continues
    // until it reaches its limit.
    const std::vector<Sweep> sweeps = {
        {"corner beside the wall", {2.57f, 0.14f}, {2.57f, -9.66f}, kPlateMaxX, kPlateMaxX, 0},
        {"side swept by jumps", {1.64f, 0.06f}, {4.15f, -9.1f}, 0, kPlateMaxX, 0.84f},
        {"swept into the wall", {2.5f, 0.05f}, {1.74f, -9.85f}, 0.2f, kPlateMaxX, 1.65f},
    };
    auto everyBallInside = [this](const std::string& when) {
        for (GameObject* o : Balls())
            EXPECT_LE(std::abs(o->transform().position().x), kInside) << when << ": " << o->name;
    };
    auto fresh = [this] {
        if (app) {
            // The held pointer is released while the old level still exists, because Up has to run
            // a frame. The first call has no level yet and skips this.
            Up();
            app.reset();
            store = PrefStore::InMemory();
            PlayerPrefs::Use(store.get());
        }
        Ready();
        Tap();
    };
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        fresh();
        // A long board pickup pushed aside by the board and caught beyond the wall.
        Catch(Prop_Type::LongBoard, {side * 3.6f, PaddleY() + 0.1f, 0});
        everyBallInside("caught beyond the wall");
        // A ball struck so hard that it crossed the lose area between two steps is out.
        GameObject& below = Templates::Instantiate("ball", {side * 1.0f, -6.5f, 0});
        below.GetComponent<Rigidbody2D>()->SetVelocity({0, -10});
        // A weak reference, as the ball should be destroyed during the next frame and a plain
        // pointer would then dangle.
        Weak<GameObject> shoved = &below;
        Frames(1);
        EXPECT_EQ(shoved.get(), nullptr) << "a ball below the lose area is out";
        for (const Sweep& c : sweeps) {
            fresh();
            // Grabbed at the centre, so there is no offset and each Move sets the paddle's centre
            // directly.
            Down(PaddleX(), PaddleY());
            Move(side * c.from, PaddleY());
            // The top of the board in world units: its centre plus half its height, scaled as the
            // board is.
            float face = PaddleY() + kPlateSize.y / 2 * Paddle().transform().lossyScale().y;
            GameObject& missed =
                Templates::Instantiate("ball", {side * c.ball.x, face + c.ball.y, 0});
            missed.GetComponent<Rigidbody2D>()->SetVelocity({side * c.velocity.x, c.velocity.y});
            float x = c.from;
            for (int frame = 0; frame < 90; ++frame) {
                // Cut at the end of the path, where the board then stays for the rest of the 1.5
                // s. A step of 0 keeps it still throughout.
                x = std::min(x + c.step, c.to);
                Move(side * x, PaddleY());
                everyBallInside(c.what);
            }
        }
    }
}

}  // namespace
}  // namespace bt
