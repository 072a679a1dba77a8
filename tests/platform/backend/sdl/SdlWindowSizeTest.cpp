/*
 * Checks the two calculations behind the first window: Fit turns a usable area, a scale and a
 * frame flag into a rectangle, and DesktopScale turns desktop settings into a scale. Both get
 * plain values and are checked against tables, so a new rule is a new row.
 */
#include "platform/backend/sdl/SdlWindowSize.h"

#include <gtest/gtest.h>

namespace bt {
namespace {

// The first window is the largest 9:16 one the usable area holds, with room for a frame when a
// window manager frames it, no larger than 540 x 960 per unit of scale, and centred in that area
// (panels left out).
TEST(SdlWindowSizeTest, FitsThePortraitWindowInTheUsableArea) {
    struct Case {
        const char* what;
        RectI usable;
        float scale;
        bool framed;
        RectI window;
    };
    // Sizes go in whole steps of 9 x 16. On the framed laptop 44 steps give 396 x 704, centred at
    // x = (1366 - 396) / 2 = 485 and y = (768 - 704) / 2 = 32. Odd remainders round down, and the
    // area's own origin is added: 27 + (741 - 672) / 2 gives 61. The minimum size wins over the
    // area, hence y = -30 in the last row.
    const Case cases[] = {
        {"a 1366 x 768 laptop", {0, 0, 1366, 768}, 1, true, {485, 32, 396, 704}},
        {"the same with no frame: the whole height",
         {0, 0, 1366, 768},
         1,
         false,
         {467, 0, 432, 768}},
        {"a panel along the top", {0, 27, 1366, 741}, 1, true, {494, 61, 378, 672}},
        {"full HD keeps 540 x 960", {0, 0, 1920, 1080}, 1, true, {690, 60, 540, 960}},
        {"scale 2 on full HD: as tall as fits", {0, 0, 1920, 1080}, 2, true, {676, 36, 567, 1008}},
        {"scale 2 on 4K: twice the size", {0, 0, 3840, 2160}, 2, true, {1380, 120, 1080, 1920}},
        {"a second display to the right", {1920, 0, 1366, 768}, 1, true, {2405, 32, 396, 704}},
        {"a narrow area limits the width", {0, 0, 300, 1000}, 1, true, {1, 236, 297, 528}},
        {"a scale below 1 counts as 1", {0, 0, 1920, 1080}, 0.5f, true, {690, 60, 540, 960}},
        {"never smaller than 90 x 160", {0, 0, 100, 100}, 1, true, {5, -30, 90, 160}},
    };
    for (const Case& c : cases) {
        const RectI got = SdlWindowSize::Fit(c.usable, c.scale, c.framed);
        EXPECT_EQ(got.x, c.window.x) << c.what;
        EXPECT_EQ(got.y, c.window.y) << c.what;
        EXPECT_EQ(got.w, c.window.w) << c.what;
        EXPECT_EQ(got.h, c.window.h) << c.what;
        // Cross-multiplied so that the ratio is compared exactly in integers: 396 * 16 and 704 * 9
        // are both 6336.
        EXPECT_EQ(got.w * 16, got.h * 9) << c.what;
    }
}

TEST(SdlWindowSizeTest, TakesTheScaleFromGdkScaleElseXftDpi) {
    struct Case {
        const char* what;
        const char* gdkScale;
        const char* resources;
        float scale;
    };
    // An Xft.dpi of 96 is scale 1, so 144 gives 1.5 and 120 gives 1.25. A GDK_SCALE that is not a
    // whole number above zero is passed over, and Xft.dpi then decides: "1.5" with 192 dpi gives
    // 2. Results stay within 1 to 4.
    const Case cases[] = {
        {"nothing set", nullptr, "", 1},
        {"Xft.dpi 192", nullptr, "Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n", 2},
        {"Xft.dpi 144, last line without a newline", nullptr, "Xft.rgba:\trgb\nXft.dpi:\t144",
         1.5f},
        {"Xft.dpi below 96 does not shrink", nullptr, "Xft.dpi:\t72\n", 1},
        {"GDK_SCALE wins over Xft.dpi", "2", "Xft.dpi:\t144\n", 2},
        {"GDK_SCALE must be whole", "1.5", "Xft.dpi:\t192\n", 2},
        {"GDK_SCALE 0 is no scale", "0", "", 1},
        {"GDK_SCALE that is no number", "two", "", 1},
        {"an empty GDK_SCALE", "", "Xft.dpi:\t120\n", 1.25f},
        {"an Xft.dpi that is no number", nullptr, "Xft.dpi:\tbig\n", 1},
        {"another resource ending in dpi", nullptr, "Xcursor.dpi:\t192\n", 1},
        {"a huge scale is held at 4", "9", "", 4},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SdlWindowSize::DesktopScale(c.gdkScale, c.resources), c.scale) << c.what;
}

}  // namespace
}  // namespace bt
