/*
 * Checks when a banner is visible, where its strip lies and which taps it takes. Banners are
 * loaded and shown through the ad classes, then looked up in the scene by object name or hit with
 * a raycast, so the tests see what a player would see and touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "tests/platform/ads/AdTestScene.h"

namespace bt {
namespace {

class AdBannerTest : public AdTestScene {};

TEST_F(AdBannerTest, DrawnOnceLoadedUnlessHiddenUntilDestroyed) {
    struct Step {
        const char* action;
        bool showing;
    };
    // Being loaded and being hidden are independent: hiding before the load keeps the banner away
    // until Show, while Show before the load displays nothing yet. After Destroy, Show has no
    // effect.
    const std::vector<std::vector<Step>> scripts{
        {{"load", true}, {"hide", false}, {"show", true}, {"destroy", false}, {"show", false}},
        {{"hide", false}, {"load", false}, {"show", true}},
        {{"show", false}, {"load", true}, {"hide", false}, {"hide", false}, {"show", true}},
    };
    for (const auto& script : scripts) {
        BannerView banner("banner", AdPosition::Bottom);
        for (const Step& step : script) {
            std::string action = step.action;
            SCOPED_TRACE(action);
            if (action == "load") Load(banner);
            if (action == "hide") banner.Hide();
            if (action == "show") banner.Show();
            if (action == "destroy") banner.Destroy();
            EXPECT_EQ(banner.IsShowing(), step.showing);
            // The banner's own answer has to agree with what is actually in the scene.
            EXPECT_EQ(Shown("adBanner") != nullptr, step.showing);
        }
        Frames();
    }
}

TEST_F(AdBannerTest, StripSpansTheScreenEdgeAtAPhoneBannersHeightAndTakesOnlyItsOwnTaps) {
    Canvas& game = UI::CreateCanvas("Canvas", false, 1);
    RectTransform& cover = UI::Create("cover", *game.gameObject().GetComponent<RectTransform>());
    // Game art fills the whole canvas, so a tap that misses the strip has something to land on.
    cover.SetAnchorsStretch();
    Graphic& gameArt = cover.gameObject().AddComponent<Image>();
    BannerView banner("banner", AdPosition::Bottom);
    Load(banner);
    // At 1080x1920, 8% of 1080 is 86.4, below the cap of 115.2. At 1920x1080 the cap decides: 6%
    // of 1080 is 64.8.
    struct Case {
        Vec2 screen;
        float stripPixels;  // the strip's height on screen
    };
    // 8% of the canvas width, at most 6% of its height (a landscape window).
    for (Case c : {Case{{1080, 1920}, 86.4f}, Case{{540, 960}, 43.2f}, Case{{1080, 2400}, 86.4f},
                   Case{{1920, 1080}, 64.8f}}) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        backend().SetScreenSize(c.screen);
        // The layout follows the new screen size only once frames have run.
        Frames();
        Rect strip = Shown("adBannerStrip")->GetComponent<RectTransform>()->ScreenRect();
        // A landscape window shows the game in a portrait frame in its middle.
        RectI frame = Screen::frame();
        EXPECT_NEAR(strip.x, static_cast<float>(frame.x), 0.01);
        EXPECT_NEAR(strip.width, static_cast<float>(frame.w), 0.01);
        // Screen y grows downwards, so the strip's far edge meets the bottom of the screen.
        EXPECT_NEAR(strip.yMax(), c.screen.y, 0.01);
        EXPECT_NEAR(strip.height, c.stripPixels, 0.01);
        Graphic* inside = EventSystem::Raycast({c.screen.x / 2, c.screen.y - c.stripPixels / 2});
        ASSERT_TRUE(inside);
        EXPECT_EQ(inside->gameObject().name, "adBannerStrip");
        // Two pixels above the strip the tap must reach the game again.
        EXPECT_EQ(EventSystem::Raycast({c.screen.x / 2, c.screen.y - c.stripPixels - 2}), &gameArt);
    }
}

TEST_F(AdBannerTest, FullScreenAdCoversTheBanner) {
    BannerView banner("banner", AdPosition::Bottom);
    InterstitialAd ad("interstitial");
    Load(banner);
    Load(ad);
    ad.Show();
    // On a 1080x1920 screen this is 10 pixels above the bottom edge, inside the strip, so the
    // banner would take the tap if it lay on top.
    Graphic* hit = EventSystem::Raycast({540, 1910});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject().name, "adBackdrop");
}

}  // namespace
}  // namespace bt
