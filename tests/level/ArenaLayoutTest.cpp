#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "level/Block.h"
#include "level/ColliderSize.h"
#include "level/GameBtnManager.h"
#include "level/GameCamera.h"
#include "level/PaddleSize.h"
#include "level/PlankMove.h"
#include "level/UIManager.h"
#include "platform/core/Find.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/level/LevelFixture.h"
#include "tests/platform/ui/UiTestScene.h"

namespace bt {
namespace {

class ArenaLayoutTest : public LevelFixture {
  protected:
    // Checks the level as the player sees it on the current screen: the view is the layout's
    // width wherever the frame is, the walls stand on its sides and just under the HUD, the HUD
    // strip spans the frame, the paddle is whole at both ends of its run and every brick is on
    // screen, the top row below the HUD where a ball can reach it.
    void ExpectFitted() {
        const Camera& camera = *Camera::main();
        float halfHeight = camera.orthographicSize;
        EXPECT_NEAR(halfHeight * camera.aspect(), 2.8f, 1e-3) << "visible half-width";

        GameCamera& fit = *GameCamera::Instance;
        EXPECT_NEAR(fit.plate->transform().position().y + halfHeight, 1.4f, 1e-3)
            << "the paddle's height over the bottom edge";
        float paddleHalf = fit.plate->GetComponent<BoxCollider2D>()->size().x / 2 *
                           fit.plate->transform().lossyScale().x;
        EXPECT_LE(kPlateMaxX + paddleHalf, 2.8f) << "the paddle at the end of its run";

        ColliderSize& arena = *FindObjectOfType<ColliderSize>();
        float unit = arena.transform().lossyScale().x;
        EXPECT_NEAR((arena.two->offset().x - arena.two->size().x / 2) * unit, 2.8f, 1e-4);
        EXPECT_NEAR((arena.three->offset().x + arena.three->size().x / 2) * unit, -2.8f, 1e-4);
        float ceiling = (arena.one->offset().y - arena.one->size().y / 2) * unit;

        RectI frame = Screen::frame();
        Rect strip =
            UIManager::Instance->top->gameObject().GetComponent<RectTransform>()->ScreenRect();
        EXPECT_NEAR(strip.x, static_cast<float>(frame.x), 0.01f);
        EXPECT_NEAR(strip.width, static_cast<float>(frame.w), 0.01f);
        float hudBottom = camera.ScreenToWorldPoint({0, strip.yMax()}).y;
        EXPECT_LE(ceiling, hudBottom);
        EXPECT_GT(ceiling, hudBottom - 0.2f) << "the ceiling hangs well below the HUD";

        for (Block* brick : FindObjectsOfType<Block>()) {
            Vec2 at = brick->transform().position().xy();
            Vec2 half = brick->sr->size * 0.5f;
            Vec2 scale = brick->transform().lossyScale();
            EXPECT_LE(std::abs(at.x) + half.x * scale.x, 2.8f + 1e-3) << "a side brick";
            EXPECT_LT(at.y + half.y * scale.y, hudBottom) << "a brick tucked under the HUD";
            EXPECT_LT(at.y - half.y * scale.y, ceiling) << "a brick out of the balls' reach";
        }
    }
};

TEST_F(ArenaLayoutTest, TheViewKeepsItsWidthAndTheWallsHugTheScreenOnEveryShape) {
    struct Case {
        Vec2 screen;
        float orthographicSize;
        float gap;
    };
    // The layout's own 0.56, a tall 9:19.5 phone and a 3:4 tablet; a landscape window and a
    // landscape monitor play in the 3:4 frame in their middle.
    for (const Case& c : {Case{{1008, 1800}, 5.0f, 0.0f}, Case{{1080, 2340}, 6.0667f, -1.0667f},
                          Case{{1080, 1440}, 3.7333f, 1.2667f}, Case{{1200, 600}, 3.7333f, 1.2667f},
                          Case{{1280, 1024}, 3.7333f, 1.2667f}}) {
        SCOPED_TRACE(c.screen.x / c.screen.y);
        StartLevel(c.screen);
        GameCamera& fit = *GameCamera::Instance;
        EXPECT_NEAR(Camera::main()->orthographicSize, c.orthographicSize, 1e-3);
        EXPECT_NEAR(fit.gap, c.gap, 1e-3);
        EXPECT_NEAR(fit.plate->transform().position().y, -3.6f + c.gap, 1e-3);
        // Only wider screens shrink the paddle and the field, by a tenth of the gap; the paddle
        // hangs under a half-scale holder.
        float shrink = c.gap > 0 ? 1 - 0.1f * c.gap : 1;
        EXPECT_NEAR(fit.block->transform().localScale().x, shrink, 1e-4);
        EXPECT_NEAR(fit.plate->transform().lossyScale().y, 0.5f * shrink, 1e-4);
        ExpectFitted();
        EXPECT_TRUE(fit.plate->activeSelf());
        app.reset();
    }
}

TEST_F(ArenaLayoutTest, EverySizeChangeMidLevelRefitsTheViewTheWallsTheHudAndThePaddle) {
    PlayerPrefs::SetInt("Level", 2);  // a plain level: no help panel holds the paddle
    StartLevel({1080, 1920});
    GameBtnManager::Instance->EasyClose();
    Frames(40);
    // At the right end of its run when the window changes.
    Input::KeyDown(Key::Right);
    Frames(60);
    Input::KeyUp(Key::Right);
    ASSERT_NEAR(PlankMove::Instance->transform().position().x, kPlateMaxX, 1e-4);
    const float startSize = Camera::main()->orthographicSize;
    const Vec3 startField = GameCamera::Instance->block->transform().localScale();

    // Landscape, tall, narrow, a monitor, a tablet, and back.
    for (Vec2 screen : {Vec2{1200, 600}, Vec2{1080, 2340}, Vec2{400, 960}, Vec2{1280, 1024},
                        Vec2{1080, 1440}, Vec2{1080, 1920}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        backend->SetScreenSize(screen);
        Frames(1);
        ExpectFitted();
    }
    // Fits start from the layout every time: back where it started, nothing has drifted.
    EXPECT_NEAR(Camera::main()->orthographicSize, startSize, 1e-5);
    EXPECT_NEAR(GameCamera::Instance->block->transform().localScale().x, startField.x, 1e-5);
    EXPECT_NEAR(GameCamera::Instance->plate->transform().position().y, -3.6f + 5 - startSize, 1e-4);
}

TEST_F(ArenaLayoutTest, ARefitKeepsTheEasyModeBoard) {
    PlayerPrefs::SetInt("Level", 2);
    StartLevel({1080, 1920});
    GameBtnManager::Instance->EasyAd();
    Frames(40);
    Transform& paddle = PlankMove::Instance->transform();
    ASSERT_NEAR(paddle.localScale().x, 1.3f, 1e-4);
    backend->SetScreenSize({1200, 600});
    Frames(1);
    // The 3:4 frame shrinks the paddle's holder; the board stays wide on it.
    EXPECT_NEAR(paddle.localScale().x, 1.3f, 1e-4);
    EXPECT_NEAR(paddle.lossyScale().x, 1.3f * 0.5f * (1 - 0.12667f), 1e-4);
}

TEST_F(ArenaLayoutTest, OnALandscapeScreenOnlyTheBackgroundReachesTheWindowsEdges) {
    StartLevel({1200, 600});  // the frame: 450 x 600 from x = 375
    RecordingDevice device({1200, 600});
    Renderer().Render(app->engine().scenes(), device);
    const std::string& art = UIManager::Instance->background->sprite;
    float left = 1200;
    float right = 0;
    for (const auto& d : device.sprites) {
        if (d.clip) {
            EXPECT_EQ(d.clip->x, 375) << d.sprite;
            EXPECT_EQ(d.clip->w, 450) << d.sprite;
            continue;
        }
        // The background's copies and the veil over them draw beside the frame, nothing else.
        EXPECT_TRUE(d.sprite == art || d.sprite.empty()) << d.sprite;
        left = std::min(left, d.center.x - d.size.x / 2);
        right = std::max(right, d.center.x + d.size.x / 2);
    }
    EXPECT_LE(left, 0);
    EXPECT_GE(right, 1200);
}

}  // namespace
}  // namespace bt
