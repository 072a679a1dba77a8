/*
 * Checks that a layout flips when the language turns to Arabic and returns to its starting place
 * in English. The three mirrors differ in their setting: one flips the contents of a row, one
 * moves only its own object, and one turns an arrow round. Positions are copied before the switch
 * and compared with those after it.
 */
#include "platform/localization/RtlMirror.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "tests/platform/ui/UiTestScene.h"

namespace bt {
namespace {

class RtlMirrorTest : public UiTestScene {
  protected:
    ~RtlMirrorTest() override { LocalizationManager::Reset(); }
};

// A row of an icon on the left and a label pinned to the right edge: in Arabic the two trade
// sides, and back in English they return exactly.
TEST_F(RtlMirrorTest, ARowRunsFromTheRightWhileTheLanguageReadsRightToLeft) {
    RectTransform& row = Box("row", canvasRect(), {0, 0}, {800, 100});
    RectTransform& icon = Box("icon", row, {-300, 4}, {90, 90});
    RectTransform& label = UI::Create("label", row);
    label.SetAnchors({1, 0}, {1, 1});
    label.pivot = {1, 0.5f};
    label.sizeDelta = {200, 0};
    label.SetAnchoredPosition({-20, 0});
    row.gameObject().AddComponent<RtlMirror>();
    RectTransform& close = Box("close", canvasRect(), {400, 300}, {80, 80});
    close.gameObject().AddComponent<RtlMirror>().what = RtlMirror::What::OwnPlace;
    RectTransform& arrow = Box("arrow", row, {0, 0}, {70, 56});
    arrow.gameObject().AddComponent<RtlMirror>().what = RtlMirror::What::Direction;
    Frame();
    Vec2 iconAt = icon.ScreenCenter();
    Vec2 labelAt = label.ScreenCenter();
    Vec2 closeAt = close.ScreenCenter();
    float middle = row.ScreenCenter().x;

    LocalizationManager::SetLanguage("Arabic");
    // Distances from the row's middle change sign: the icon goes from 300 on the left to 300 on
    // the right. The label's centre starts at 400 - 20 - 100 = 280 on the right and ends 280 on
    // the left.
    EXPECT_NEAR(icon.ScreenCenter().x - middle, middle - iconAt.x, 0.01f);
    EXPECT_FLOAT_EQ(icon.ScreenCenter().y, iconAt.y);
    EXPECT_NEAR(label.ScreenCenter().x - middle, middle - labelAt.x, 0.01f);
    // This one is reflected across the full width of 1080, so a centre at 940 would land at 140.
    EXPECT_NEAR(close.ScreenCenter().x, 1080 - closeAt.x, 0.01f);
    // A half turn may be reported as 180 or -180; adding 360 and taking the remainder gives 180
    // for both.
    EXPECT_FLOAT_EQ(std::fmod(arrow.transform().localRotation() + 360.0f, 360.0f), 180);

    LocalizationManager::SetLanguage("English");
    EXPECT_FLOAT_EQ(icon.ScreenCenter().x, iconAt.x);
    EXPECT_FLOAT_EQ(label.ScreenCenter().x, labelAt.x);
    EXPECT_FLOAT_EQ(close.ScreenCenter().x, closeAt.x);
    EXPECT_FLOAT_EQ(arrow.transform().localRotation(), 0);
}

}  // namespace
}  // namespace bt
