/*
 * Walks the ball kind table and checks that the brick, pickup and ball sprite of each row exists
 * as an asset.
 */
#include <gtest/gtest.h>

#include "platform/assets/Assets.h"
#include "state/BallKinds.h"

namespace bt {
namespace {

TEST(BallKindsTest, EveryKindsArtIsShipped) {
    for (const BallKind& kind : kBallKinds) {
        for (const char* sprite : {kind.brickSprite, kind.pickupSprite, kind.ballSprite}) {
            SCOPED_TRACE(sprite);
            EXPECT_TRUE(Assets::Exists(sprite));
        }
    }
}

}  // namespace
}  // namespace bt
