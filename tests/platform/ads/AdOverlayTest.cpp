/*
 * Plays full-screen ads through their overlay: the countdown, the reward, the ways to close and
 * what the game notices meanwhile. An ad has to be loaded before Show puts the overlay up. Showing
 * and closing change the screen within the call itself, while the ad's callbacks are heard on the
 * next frame, so tests check the overlay first, run a frame and then read the log. Countdown
 * lengths are counted in frames of a sixtieth of a second, and the frame that delivers the opening
 * event already counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/ads/AdNetwork.h"
#include "platform/core/Component.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/ads/AdTestScene.h"

namespace bt {
namespace {

using Events = std::vector<std::string>;

// Counts the back-button presses the game gets to see.
struct BackKeyProbe : Component {
    int seen = 0;
    void Update() override { seen += Input::GetKeyDown(Key::Escape) ? 1 : 0; }
};

class AdOverlayTest : public AdTestScene {
  protected:
    // A loaded rewarded ad, listened to by `log`, shown; the opening frame has run.
    void ShowRewarded() {
        log.Listen(rewarded);
        Load(rewarded);
        rewarded.Show();
        Frames();
    }
    [[nodiscard]] std::string countdown() {
        GameObject* label = Shown("adCountdown");
        // A missing label yields a text no test expects, so the comparison fails instead of a null
        // pointer being followed.
        return label ? label->GetComponent<Text>()->text : "<none>";
    }

    // Declared before the ad, so it is destroyed after it and the ad's callbacks do not outlive
    // what they write to.
    AdEventLog log;
    RewardedAd rewarded{"rewarded"};
};

TEST_F(AdOverlayTest, ShowNeedsALoadedAdAndOnlyOneFullScreenAdIsUpAtATime) {
    InterstitialAd interstitial("interstitial");
    rewarded.Show();
    Frames();
    EXPECT_FALSE(AdNetwork::adOnScreen());
    // Loaded up front so that the Show below is refused only because another ad is up. The refusal
    // does not use up the load, which is why the same ad can be shown after the close.
    Load(interstitial);
    ShowRewarded();
    ASSERT_TRUE(AdNetwork::adOnScreen());
    EXPECT_TRUE(engine.suspended());  // the game stands under the ad
    EXPECT_FALSE(rewarded.IsLoaded());
    auto* overlay = Shown("adOverlay")->GetComponent<Canvas>();
    EXPECT_FALSE(overlay->behindWorld);
    EXPECT_GT(overlay->sortingOrder, 1000);
    rewarded.Show();
    interstitial.Show();
    Frames();
    EXPECT_EQ(log.events, (Events{"loaded", "opening"}));
    EXPECT_TRUE(interstitial.IsLoaded());
    AdNetwork::CloseOnScreen();
    Frames();
    EXPECT_FALSE(Shown("adOverlay"));
    EXPECT_FALSE(engine.suspended());
    interstitial.Show();
    EXPECT_TRUE(Shown("adOverlay"));
}

TEST_F(AdOverlayTest, RewardedCountdownPaysAtItsEndAndThenTheCloseButtonCloses) {
    ShowRewarded();
    EXPECT_EQ(countdown(), "Reward in 5");
    EXPECT_FALSE(Shown("adClose"));
    // The reward takes 5 s, or 300 frames, and the label rounds up. One frame ran in ShowRewarded,
    // so after these 240 about 0.98 s remain and it reads 1. With 58 more the count is 299, and
    // the next frame pays.
    Frames(240);
    EXPECT_EQ(countdown(), "Reward in 1");
    Frames(58);  // 299 frames after the show
    EXPECT_EQ(log.events, (Events{"loaded", "opening"}));
    Frames();
    EXPECT_EQ(log.events, (Events{"loaded", "opening", "reward"}));
    EXPECT_EQ(countdown(), "Reward earned!");
    GameObject* close = Shown("adClose");
    ASSERT_TRUE(close);
    close->GetComponent<Button>()->Press();
    EXPECT_FALSE(AdNetwork::adOnScreen());
    EXPECT_FALSE(Shown("adOverlay"));
    Frames();
    EXPECT_EQ(log.events, (Events{"loaded", "opening", "reward", "closed"}));
}

TEST_F(AdOverlayTest, ClosingBeforeTheCountdownEndsPaysNothing) {
    auto& probe = GameObject::Create("probe").AddComponent<BackKeyProbe>();
    const std::vector<std::pair<const char*, std::function<void()>>> closers{
        {"CloseOnScreen", [] { AdNetwork::CloseOnScreen(); }},
        {"back button", [this] { backend().QueueKeyPress(Key::Escape); }}};
    for (const auto& [name, closeEarly] : closers) {
        SCOPED_TRACE(name);
        // Both rounds share one log, so the first round's events must go before the second is
        // compared.
        log.events.clear();
        RewardedAd ad("rewarded");
        log.Listen(ad);
        Load(ad);
        ad.Show();
        Frames(120);
        // A queued key press is only seen by the next frame, hence the frame that follows before
        // the overlay is checked.
        closeEarly();
        Frames();
        EXPECT_FALSE(AdNetwork::adOnScreen());
        // Only 2 s of the 5 s had passed at the close. These 300 frames exceed the 180 that were
        // left, so a countdown still running would pay here.
        Frames(300);
        EXPECT_EQ(log.events, (Events{"loaded", "opening", "closed"}));
    }
    EXPECT_EQ(probe.seen, 0);  // the back button closed the ad and went no further
}

TEST_F(AdOverlayTest, RewardOnScreenPaysOnceAndEndsTheCountdown) {
    EXPECT_FALSE(AdNetwork::RewardOnScreen());
    ShowRewarded();
    EXPECT_TRUE(AdNetwork::RewardOnScreen());
    // The second call is refused because this showing has already paid, so its return value tells
    // whether a reward was given.
    EXPECT_FALSE(AdNetwork::RewardOnScreen());
    EXPECT_TRUE(Shown("adClose"));
    EXPECT_EQ(countdown(), "Reward earned!");
    Frames(400);  // past the countdown, which would pay too
    AdNetwork::CloseOnScreen();
    Frames();
    EXPECT_EQ(log.events, (Events{"loaded", "opening", "reward", "closed"}));
}

TEST_F(AdOverlayTest, WithoutCountdownPayTheEndOnlyShowsTheCloseButton) {
    AdNetwork::settings().countdownPays = false;
    ShowRewarded();
    // One frame ran in ShowRewarded, so this makes 301 and the 300-frame countdown is over. With
    // countdownPays off, the ad can still be paid through RewardOnScreen afterwards.
    Frames(300);
    EXPECT_TRUE(Shown("adClose"));
    EXPECT_EQ(countdown(), "");
    EXPECT_TRUE(AdNetwork::RewardOnScreen());
    EXPECT_EQ(countdown(), "Reward earned!");
    Frames();
    EXPECT_EQ(log.events, (Events{"loaded", "opening", "reward"}));
}

TEST_F(AdOverlayTest, InterstitialCountsDownOnUnscaledTimeAndNeverPays) {
    InterstitialAd ad("interstitial");
    log.Listen(ad);
    Load(ad);
    ad.Show();
    // If the countdown followed scaled time, it would stand still from here and the close button
    // would not appear.
    Time::timeScale = 0;  // the game stops under an interstitial
    Frames();
    EXPECT_EQ(countdown(), "You can close this in 3");
    // An ad is on screen, but an interstitial has no reward to give, so the call reports false.
    EXPECT_FALSE(AdNetwork::RewardOnScreen());
    // Together with the frame above this makes 180 frames, the full 3 s.
    Frames(179);
    EXPECT_TRUE(Shown("adClose"));
    EXPECT_EQ(countdown(), "");
    AdNetwork::CloseOnScreen();
    Frames();
    EXPECT_EQ(log.events, (Events{"loaded", "opening", "closed"}));
}

TEST_F(AdOverlayTest, OverlaySwallowsTapsOutlivesASceneLoadAndClosesByItsButton) {
    int gamePresses = 0;
    Canvas& game = UI::CreateCanvas("Canvas", false, 1);
    RectTransform& cover = UI::Create("cover", *game.gameObject().GetComponent<RectTransform>());
    // The button fills the whole game canvas, so a tap that got through the overlay would be
    // counted wherever it landed.
    cover.SetAnchorsStretch();
    cover.gameObject().AddComponent<Image>();
    cover.gameObject().AddComponent<Button>().onClick.AddListener([&] { ++gamePresses; });
    ShowRewarded();
    // Press and release each get a frame of their own, so the input is handled as two separate
    // steps.
    auto tap = [&](Vec2 at) {
        backend().QueuePointerDown(at);
        Frames();
        backend().QueuePointerUp(at);
        Frames();
    };
    tap({540, 960});
    EXPECT_EQ(gamePresses, 0);
    // The overlay is looked up in the persistent scene, so it must still be there, with its
    // countdown running on, after the game's scene is replaced.
    engine.scenes().LoadScene(1);
    Frames(300);
    ASSERT_TRUE(Shown("adClose"));
    tap(Shown("adClose")->GetComponent<RectTransform>()->ScreenCenter());
    Frames();
    EXPECT_EQ(log.events, (Events{"loaded", "opening", "reward", "closed"}));
    EXPECT_FALSE(Shown("adOverlay"));
}

TEST_F(AdOverlayTest, DroppingTheShownAdTakesItDownWithoutAnEvent) {
    using Dropper = std::function<void(std::unique_ptr<InterstitialAd>&)>;
    for (const Dropper& drop :
         {Dropper{[](auto& ad) { ad->Destroy(); }}, Dropper{[](auto& ad) { ad.reset(); }}}) {
        log.events.clear();
        auto ad = std::make_unique<InterstitialAd>("interstitial");
        log.Listen(*ad);
        Load(*ad);
        ad->Show();
        // No frame has run since Show, so the opening event is still waiting and must be dropped
        // together with the ad.
        drop(ad);
        EXPECT_FALSE(AdNetwork::adOnScreen());
        EXPECT_FALSE(Shown("adOverlay"));
        EXPECT_FALSE(engine.suspended());
        Frames();
        EXPECT_EQ(log.events, Events{"loaded"});
    }
}

TEST_F(AdOverlayTest, AnAdMayReplaceItselfFromItsClosedHandler) {
    auto ad = std::make_unique<RewardedAd>("rewarded");
    auto replace = [&] {
        // The assignment destroys the old ad while its own closed handler is running, so the
        // network must not touch that ad once the handler returns.
        ad = std::make_unique<RewardedAd>("rewarded");
        ad->OnAdLoaded = log.Record("next loaded");
        ad->LoadAd();
    };
    ad->OnAdClosed = replace;
    Load(*ad);
    ad->Show();
    Frames();
    AdNetwork::CloseOnScreen();
    // The first frame runs the closed handler, which asks for the new load; the second leaves time
    // for its answer.
    Frames(2);
    EXPECT_EQ(log.events, Events{"next loaded"});
    EXPECT_TRUE(ad->IsLoaded());
}

}  // namespace
}  // namespace bt
