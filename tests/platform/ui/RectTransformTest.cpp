/*
 * Checks where rects land, in canvas units and in screen pixels, and which screen points they
 * contain. Canvas rects count y upwards from the bottom and screen rects count it downwards from
 * the top, so each layout case states both. The table varies anchors, pivot, size and parent scale
 * over several screen shapes, while the second test turns and scales single rects and probes
 * points around them.
 */
#include <functional>

#include "tests/platform/ui/UiTestScene.h"

namespace bt {
namespace {

using RectTransformTest = UiTestScene;

void ExpectRectNear(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.width, want.width, 0.01f) << what;
    EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}

TEST_F(RectTransformTest, LayoutFollowsAnchorsPivotPositionAndParentScaleOnEveryAspect) {
    struct Case {
        const char* what;
        Vec2 screen;
        std::function<void(RectTransform& parent, RectTransform& child)> setup;
        Rect canvasRect;  // canvas units, y up
        Rect screenRect;  // pixels, y down
    };
    const Case cases[] = {
        {"centred point anchor",
         {1080, 1920},
         [](RectTransform&, RectTransform& c) {
             // The default anchor and pivot are the centre: 540 - 100 = 440 and 960 - 50 = 910.
             c.sizeDelta = {200, 100};
         },
         {440, 910, 200, 100},
         {440, 910, 200, 100}},
        {"stretch fills the reference canvas",
         {1080, 1920},
         [](RectTransform&, RectTransform& c) { c.SetAnchorsStretch(); },
         {0, 0, 1080, 1920},
         {0, 0, 1080, 1920}},
        {"stretch follows a taller screen",
         {1080, 2340},
         [](RectTransform&, RectTransform& c) { c.SetAnchorsStretch(); },
         {0, 0, 1080, 2340},
         {0, 0, 1080, 2340}},
        {"stretch with a negative size delta insets every edge",
         {1080, 1920},
         [](RectTransform&, RectTransform& c) {
             c.SetAnchorsStretch();
             // With stretched anchors the size delta is added to the parent's size, 1080 - 100 =
             // 980 and 1920 - 200 = 1720, and the centre pivot shares the gap between opposite
             // edges.
             c.sizeDelta = {-100, -200};
         },
         {50, 100, 980, 1720},
         {50, 100, 980, 1720}},
        {"top anchor and pivot hang from the real top edge",
         {1080, 2340},
         [](RectTransform&, RectTransform& c) {
             c.SetAnchors({0.5f, 1}, {0.5f, 1});
             c.pivot = {0.5f, 1};
             // The top edge lies 50 below the canvas top, at 2290, so the rect's bottom is at
             // 2190. Counted downwards, its top is at 50 on the screen.
             c.SetAnchoredPosition({0, -50});
             c.sizeDelta = {300, 100};
         },
         {390, 2190, 300, 100},
         {390, 50, 300, 100}},
        {"bottom left pivot sits at its anchored position",
         {1080, 1920},
         [](RectTransform&, RectTransform& c) {
             c.SetAnchors({0, 0}, {0, 0});
             c.pivot = {0, 0};
             // Flipping y for the screen gives 1920 - 20 - 50 = 1850 for the top edge.
             c.SetAnchoredPosition({10, 20});
             c.sizeDelta = {100, 50};
         },
         {10, 20, 100, 50},
         {10, 1850, 100, 50}},
        {"horizontal stretch keeps its height",
         {1080, 2340},
         [](RectTransform&, RectTransform& c) {
             c.SetAnchors({0, 0.5f}, {1, 0.5f});
             // SetSize asks for a final size whatever the anchors are: 1000 of the 1080 leaves 40
             // on either side.
             c.SetSize(1000, 80);
         },
         {40, 1130, 1000, 80},
         {40, 1130, 1000, 80}},
        {"parent scale shrinks offset and size about the parent pivot",
         {1080, 1920},
         [](RectTransform& p, RectTransform& c) {
             // The offset of 100 becomes 50, which puts the centre at 590, and the halved width of
             // 100 puts the left edge at 540.
             p.transform().SetLocalScale({0.5f, 0.5f, 1});
             c.SetAnchoredPosition({100, 0});
             c.sizeDelta = {200, 100};
         },
         {540, 935, 100, 50},
         {540, 935, 100, 50}},
        {"a smaller screen scales pixels, not canvas units",
         {540, 960},
         [](RectTransform&, RectTransform& c) {
             // The canvas is still 1080 x 1920 here, at half a pixel to the unit, so 880 becomes
             // 440 on the screen.
             c.SetAnchors({1, 1}, {1, 1});
             c.pivot = {1, 1};
             c.sizeDelta = {200, 100};
         },
         {880, 1820, 200, 100},
         {440, 0, 100, 50}},
        {"a wider screen keeps the height and widens the canvas",
         {1440, 1920},
         [](RectTransform&, RectTransform& c) {
             // The canvas grows to 1440 units wide, so the right anchor moves out and the left
             // edge is 1440 - 200 = 1240.
             c.SetAnchors({1, 0.5f}, {1, 0.5f});
             c.pivot = {1, 0.5f};
             c.sizeDelta = {200, 100};
         },
         {1240, 910, 200, 100},
         {1240, 910, 200, 100}},
    };
    for (const Case& c : cases) {
        backend().SetScreenSize(c.screen);
        RectTransform& parent = UI::Create(std::string("parent-") + c.what, canvasRect());
        // The parent covers the whole canvas, so the child's anchors refer to the real screen
        // edges.
        parent.SetAnchorsStretch();
        RectTransform& child = UI::Create("child", parent);
        c.setup(parent, child);
        ExpectRectNear(child.CanvasRect(), c.canvasRect, c.what);
        ExpectRectNear(child.ScreenRect(), c.screenRect, c.what);
        Vec2 centre = child.ScreenCenter();
        EXPECT_NEAR(centre.x, c.screenRect.center().x, 0.01f) << c.what;
        EXPECT_NEAR(centre.y, c.screenRect.center().y, 0.01f) << c.what;
        // Switched off so that the trees of earlier cases do not stay active during later ones.
        parent.gameObject().SetActive(false);
    }
}

TEST_F(RectTransformTest, HitTestHonoursRotationAndScaleAboutThePivot) {
    // A 400 x 40 bar standing upright after a quarter turn about its centre.
    RectTransform& bar = Box("bar", canvasRect(), {0, 0}, {400, 40});
    bar.transform().SetLocalRotation(90);
    ExpectRectNear(bar.ScreenRect(), {520, 760, 40, 400}, "rotated bounds");
    // The bar now reaches 200 up and down but only 20 sideways, so 150 above the centre hits and
    // 150 beside it misses.
    EXPECT_TRUE(bar.Contains({540, 960 - 150}));
    EXPECT_FALSE(bar.Contains({540 + 150, 960}));

    // Scale about a left pivot keeps the left edge and doubles to the right.
    RectTransform& knob = Box("knob", canvasRect(), {0, 0}, {100, 100});
    // The pivot stays on the anchored position, so the rect now starts at x = 540; doubled, it
    // runs to 740, which takes in 730 but not 530.
    knob.pivot = {0, 0.5f};
    knob.transform().SetLocalScale({2, 2, 1});
    EXPECT_TRUE(knob.Contains({540 + 190, 960}));
    EXPECT_FALSE(knob.Contains({540 - 10, 960}));

    // A closed panel (scale 0) covers nothing.
    knob.transform().SetLocalScale({0, 0, 1});
    // The point tested is the pivot itself, the one spot the rect has shrunk onto.
    EXPECT_FALSE(knob.Contains({540, 960}));
}

}  // namespace
}  // namespace bt
