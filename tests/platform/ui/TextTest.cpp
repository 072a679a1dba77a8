/*
 * Checks which font size Text settles on when measured by the headless device, where width and
 * height grow in proportion to the size, so the expected numbers can be worked out by hand. A
 * table of boxes exercises best fit, and a second test changes one label between calls to
 * ResolvedFontSize to show that the answer follows its current text and mode.
 */
#include "platform/ui/Text.h"

#include "tests/platform/ui/UiTestScene.h"

namespace bt {
namespace {

using TextTest = UiTestScene;

// The headless device measures 0.55 * size per code point and 1.2 * size per line.
TEST_F(TextTest, BestFitPicksTheLargestSizeAtWhichTheWholeTextFits) {
    struct Case {
        const char* what;
        const char* text;
        Vec2 box;
        bool wrap;
        int minSize;
        int maxSize;
        int want;
    };
    // A text that exactly fills its box still fits: ten letters at 100 are 10 * 55 = 550 wide. The
    // wrapped twenty letters take two lines of ten at 100, 240 tall; at 101 only nine fit on a
    // line, and three lines need over 363, more than 260.
    const Case cases[] = {
        {"width bound, one line", "ABCDEFGHIJ", {550, 200}, false, 10, 150, 100},
        {"width bound, a pixel short", "ABCDEFGHIJ", {549, 200}, false, 10, 150, 99},
        {"height bound, one line", "ABCDEFGHIJ", {550, 60}, false, 10, 150, 50},
        {"wrapping onto two lines", "ABCDEFGHIJKLMNOPQRST", {550, 260}, true, 10, 150, 100},
        {"maxSize caps a roomy box", "ABC", {1000, 1000}, false, 10, 40, 40},
        {"nothing fits: minSize", "ABCDEFGHIJ", {10, 10}, false, 12, 40, 12},
        {"code points, not bytes", "你好世界", {220, 200}, false, 10, 150, 100},
    };
    for (const Case& c : cases) {
        RectTransform& rt = Box(c.what, canvasRect(), {0, 0}, c.box);
        auto& label = rt.gameObject().AddComponent<Text>();
        label.text = c.text;
        label.wrap = c.wrap;
        label.bestFit = true;
        label.minSize = c.minSize;
        label.maxSize = c.maxSize;
        EXPECT_EQ(label.ResolvedFontSize(engine.backend().renderer()), c.want) << c.what;
    }
}

TEST_F(TextTest, FittedSizeFollowsTextChangesAndWithoutBestFitIsFontSize) {
    RectTransform& rt = Box("label", canvasRect(), {0, 0}, {550, 200});
    auto& label = rt.gameObject().AddComponent<Text>();
    RenderDevice& device = engine.backend().renderer();
    label.text = "ABCDEFGHIJ";
    label.bestFit = true;
    label.maxSize = 200;
    EXPECT_EQ(label.ResolvedFontSize(device), 100);
    label.text = "ABCDE";  // half as wide, so now the height of 200 is what binds
    // At 166 a line is 199.2 tall and at 167 it is 200.4, so the whole size below the limit is
    // taken.
    EXPECT_EQ(label.ResolvedFontSize(device), 166);
    label.bestFit = false;
    label.fontSize = 33;
    EXPECT_EQ(label.ResolvedFontSize(device), 33);
}

}  // namespace
}  // namespace bt
