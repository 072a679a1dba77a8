#include <gtest/gtest.h>

#include "level/ColliderSize.h"
#include "level/GameCamera.h"
#include "platform/core/Find.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "tests/level/LevelFixture.h"

namespace bt {
namespace {

class ArenaLayoutTest : public LevelFixture {};

TEST_F(ArenaLayoutTest, TheViewKeepsItsWidthAndTheWallsHugTheScreenOnEveryShape) {
    struct Case {
        Vec2 screen;
        float orthographicSize;
        float gap;
    };
    // The layout's own 0.56, a tall 9:19.5 phone and a 3:4 tablet.
    for (const Case& c : {Case{{1008, 1800}, 5.0f, 0.0f}, Case{{1080, 2340}, 6.0667f, -1.0667f},
                          Case{{1080, 1440}, 3.7333f, 1.2667f}}) {
        SCOPED_TRACE(c.screen.x / c.screen.y);
        StartLevel(c.screen);
        GameCamera& fit = *GameCamera::Instance;
        EXPECT_NEAR(Camera::main()->orthographicSize, c.orthographicSize, 1e-3);
        EXPECT_NEAR(fit.gap, c.gap, 1e-3);
        EXPECT_NEAR(fit.plate->transform().position().y, -3.6f + c.gap, 1e-3);
        // Only wider screens shrink the paddle and the field, by a tenth of the gap.
        float shrink = c.gap > 0 ? 1 - 0.1f * c.gap : 1;
        EXPECT_NEAR(fit.block->transform().localScale.x, shrink, 1e-4);
        EXPECT_NEAR(fit.plate->transform().localScale.y, shrink, 1e-4);

        // The side walls' inner faces sit on the screen's edges, 2.8 world units out.
        ColliderSize& arena = *FindObjectOfType<ColliderSize>();
        float unit = arena.transform().lossyScale().x;
        EXPECT_NEAR((arena.two->offset.x - arena.two->size.x / 2) * unit, 2.8f, 1e-4);
        EXPECT_NEAR((arena.three->offset.x + arena.three->size.x / 2) * unit, -2.8f, 1e-4);
        EXPECT_TRUE(fit.plate->activeSelf());
        app.reset();
    }
}

}  // namespace
}  // namespace bt
