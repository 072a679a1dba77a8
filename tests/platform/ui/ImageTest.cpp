/*
 * Checks that an image can take its sprite's own size and can keep the sprite's proportions inside
 * a rect of another shape.
 */
#include "platform/ui/Image.h"

#include "tests/platform/ui/UiTestScene.h"

namespace bt {
namespace {

using ImageTest = UiTestScene;

// The headless device reports every sprite as 100 x 100.
TEST_F(ImageTest, NativeSizeAndPreserveAspectFollowTheSpritesOwnSize) {
    RectTransform& icon = UI::Create("PriceIcon", canvasRect());
    icon.SetAnchorsStretch();
    auto& image = icon.gameObject().AddComponent<Image>();
    image.sprite = "sprites/coin.svg";
    image.SetNativeSize();
    EXPECT_EQ(icon.CanvasRect(), (Rect{490, 910, 100, 100}));

    // These figures are the plain size only because SetNativeSize gave up the stretched anchors.
    // The square sprite then fits the 100 height and stays centred.
    icon.sizeDelta = {300, 100};
    image.preserveAspect = true;
    RecordingDevice device({1080, 1920});
    canvas->Draw(device);
    ASSERT_EQ(device.sprites.size(), 1u);
    EXPECT_EQ(device.sprites[0].size, (Vec2{100, 100}));
    EXPECT_EQ(device.sprites[0].center, (Vec2{540, 960}));
}

}  // namespace
}  // namespace bt
