/*
 * Checks the rectangle of the surface that the game uses: all of it up to a width of three
 * quarters of the height, and a centred column beyond that.
 */
#include <gtest/gtest.h>

#include "platform/render/Screen.h"

namespace bt {
namespace {

TEST(ScreenTest, TheFrameIsTheWholeSurfaceUpToThreeByFourAndAPortraitMiddleBeyond) {
    struct Case {
        Vec2 surface;
        RectI frame;
    };
    // At 1280x1024 the width is 1024 * 3 / 4 = 768, leaving 256 on each side. At 1081x1080, 810
    // would leave 271, so 809 is used, leaving 136 on each side.
    for (const Case& c : {
             Case{{1080, 1920}, {0, 0, 1080, 1920}},  // 9:16
             Case{{1080, 2340}, {0, 0, 1080, 2340}},  // 9:19.5
             Case{{1080, 1440}, {0, 0, 1080, 1440}},  // 3:4 itself
             Case{{1200, 600}, {375, 0, 450, 600}},
             Case{{1280, 1024}, {256, 0, 768, 1024}},
             Case{{1920, 1080}, {555, 0, 810, 1080}},
             // An odd width gives up a pixel so the frame stays exactly in the middle.
             Case{{1081, 1080}, {136, 0, 809, 1080}},
             Case{{0, 0}, {0, 0, 0, 0}},
         }) {
        SCOPED_TRACE(testing::Message() << c.surface.x << "x" << c.surface.y);
        RectI f = Screen::FrameOf(c.surface);
        EXPECT_EQ(f.x, c.frame.x);
        EXPECT_EQ(f.y, c.frame.y);
        EXPECT_EQ(f.w, c.frame.w);
        EXPECT_EQ(f.h, c.frame.h);
    }
}

}  // namespace
}  // namespace bt
