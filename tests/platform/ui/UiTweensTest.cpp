/*
 * Runs UI tweens frame by frame on unscaled time and compares alpha and fill with the linear
 * values expected part way and at the end. It also destroys one target in mid-tween to see that
 * its tween ends with it.
 */
#include "platform/ui/UiTweens.h"

#include "platform/core/Time.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestScene.h"

namespace bt {
namespace {

using UiTweensTest = UiTestScene;

TEST_F(UiTweensTest, FadeAndFillMoveTheirGraphicAndDieWithIt) {
    auto& backdrop = UI::Create("bg", canvasRect()).gameObject().AddComponent<Image>();
    backdrop.color.a = 0;
    auto& label = UI::Create("text", canvasRect()).gameObject().AddComponent<Text>();
    auto& bar = UI::Create("progressBar", canvasRect()).gameObject().AddComponent<Image>();
    bar.type = Image::Type::Filled;

    // As a paused game's backdrop does: unscaled, so a time scale of 0 does not hold it back.
    Time::timeScale = 0;
    DOFade(backdrop, 100 / 255.0f, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    DOFade(label, 0, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    TweenHandle fill = DOFillAmount(bar, 0, 1).SetEase(Ease::Linear).SetUpdate(true);
    // 15 frames are 0.25 s: half of the 0.5 s fades, but a quarter of the one-second fill, hence
    // 0.75.
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_NEAR(backdrop.color.a, 50 / 255.0f, 1e-3f);
    EXPECT_NEAR(label.color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(bar.fillAmount, 0.75f, 1e-3f);

    // By the end of the next 30 frames only 0.75 s have passed, so the fill tween can be inactive
    // only because its bar is gone, not because it finished.
    GameObject::Destroy(bar.gameObject());
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FALSE(fill.IsActive());
    EXPECT_NEAR(backdrop.color.a, 100 / 255.0f, 1e-3f);
    EXPECT_FLOAT_EQ(label.color.a, 0);
}

}  // namespace
}  // namespace bt
