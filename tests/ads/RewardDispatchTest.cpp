#include <gtest/gtest.h>

#include "ads/AdMiddleware.h"
#include "ads/AdsWrapper.h"
#include "level/GameBtnManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/BannerView.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/prefs/PlayerPrefs.h"
#include "presentation/AudioManager.h"
#include "tests/level/LevelFixture.h"

namespace bt {
namespace {

// The ads wrapper over the real level scene and the simulated network (0.5 s loads).
class RewardDispatchTest : public LevelFixture {
  protected:
    AdsWrapper& Ads() { return *AdsWrapper::_adsWrapper; }
    GameBtnManager& Menus() { return *GameBtnManager::Instance; }
    AudioSource& Music() { return *AudioManager::Instance->MusicPlayer; }
    void UntilLoaded() {
        for (int i = 0; i < 120 && !Ads().AdIsLoaded(); ++i) Frames(1);
        ASSERT_TRUE(Ads().AdIsLoaded());
    }
    // Shows the loaded rewarded ad for `type` and lets its opening event arrive.
    void Watch(AdType type) {
        UntilLoaded();
        AdMiddleware::_adMiddleware->ShowRewardAd(type);
        Frames(1);
        ASSERT_TRUE(AdNetwork::adOnScreen());
    }
};

TEST_F(RewardDispatchTest, EasyModeWidensThePaddleAndItsCollisionBox) {
    PlayerPrefs::SetInt("Level", 2);
    StartLevel();
    Watch(AdType::Easy);
    float before = Menus().plate->transform().localScale().x;
    ASSERT_TRUE(AdNetwork::RewardOnScreen());
    Frames(40);
    // Paid, but the paddle grows in front of the player, once the ad is gone.
    EXPECT_FLOAT_EQ(Menus().plate->transform().localScale().x, before);
    ASSERT_TRUE(AdNetwork::CloseOnScreen());
    Frames(40);
    EXPECT_FLOAT_EQ(Menus().scale, 1.3f);
    EXPECT_FLOAT_EQ(Menus().bcSize, 5);
    EXPECT_NEAR(Menus().plate->transform().localScale().x, 1.3f, 1e-4);
    EXPECT_NEAR(Menus().plate->transform().localScale().y, 1.3f, 1e-4);
    EXPECT_FLOAT_EQ(Menus().bc->size().x, 5);
    EXPECT_FLOAT_EQ(Menus().bc->size().y, 0.6f);
    GameObject* effect = Find("eff(Clone)");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->parent(), Menus().plate);
    EXPECT_EQ(Played("click"), 2);  // the grant's own click, then closing the offer
    EXPECT_FALSE(Find("easy")->activeSelf());
}

TEST_F(RewardDispatchTest, OnlyTheLastRequestedKindIsPaid) {
    PlayerPrefs::SetInt("Level", 2);
    PlayerPrefs::SetInt("Power", 0);
    StartLevel();
    Watch(AdType::Easy);
    // A second screen asks while the first ad is up: one pending kind, the last one.
    AdMiddleware::_adMiddleware->ShowRewardAd(AdType::AddPowerGame);
    ASSERT_TRUE(AdNetwork::RewardOnScreen());
    Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt("Power", -1), 10);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("RecoveryTime", 0), 1800);
    EXPECT_FLOAT_EQ(Menus().scale, 1);
    EXPECT_EQ(Find("eff(Clone)"), nullptr);
}

TEST_F(RewardDispatchTest, MusicStopsUnderAnAdAndResumesWhereItWas) {
    StartLevel();
    Frames(2);
    ASSERT_TRUE(Music().isPlaying());
    Music().SetTime(12.5f);
    Watch(AdType::Easy);
    float saved = Ads().t;
    EXPECT_FLOAT_EQ(saved, 12.5f);
    EXPECT_FALSE(Music().isPlaying());
    ASSERT_TRUE(AdNetwork::CloseOnScreen());
    Frames(1);
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_NEAR(Music().time(), saved, 0.05f);
    // Closing early paid nothing, and a fresh ad is on its way.
    EXPECT_FLOAT_EQ(Menus().scale, 1);
    EXPECT_FALSE(Ads().AdIsLoaded());
    UntilLoaded();
}

TEST_F(RewardDispatchTest, InterstitialsFreezeNothingOnceRemovedAndRemovalOutlivesTheRun) {
    StartLevel();
    Ads().ShowInterstitialAd();
    Frames(40);
    ASSERT_TRUE(AdNetwork::adOnScreen());
    EXPECT_FALSE(Music().isPlaying());
    ASSERT_TRUE(AdNetwork::CloseOnScreen());
    Frames(1);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_TRUE(Music().isPlaying());

    Ads().RemoveAds();
    EXPECT_EQ(PlayerPrefs::GetInt("RemoveAds", 0), 1);
    Ads().ShowInterstitialAd();
    Frames(60);
    EXPECT_FALSE(AdNetwork::adOnScreen());
    EXPECT_EQ(Ads().bannerView, nullptr);
    // Rewarded ads keep working.
    Watch(AdType::AddPowerGame);

    // The next start honours the removal: no banner is even asked for.
    app.reset();
    StartLevel();
    Frames(60);
    EXPECT_TRUE(Ads().isRemoveAd);
    EXPECT_EQ(Ads().bannerView, nullptr);
}

TEST_F(RewardDispatchTest, AnInterstitialReadyWhenAskedForFreezesGameTimeWhileShown) {
    StartLevel();
    AdNetwork::settings().latency = 0;  // served from the network's cache
    Ads().ShowInterstitialAd();
    EXPECT_EQ(Time::timeScale, 0);
    Frames(30);
    ASSERT_TRUE(AdNetwork::adOnScreen());
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_FALSE(Music().isPlaying());
    ASSERT_TRUE(AdNetwork::CloseOnScreen());
    Frames(1);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_TRUE(Music().isPlaying());
}

TEST_F(RewardDispatchTest, TheBannerStaysHiddenInALevel) {
    StartLevel();
    Frames(60);
    ASSERT_NE(Ads().bannerView, nullptr);
    EXPECT_TRUE(Ads().bannerView->IsLoaded());
    EXPECT_FALSE(Ads().bannerView->IsShowing());
    Ads().ShowBanner();
    EXPECT_TRUE(Ads().bannerView->IsShowing());
}

}  // namespace
}  // namespace bt
