/*
 * Checks that a finger gesture touching a rewarded ad never launches the ball in the level
 * beneath. Each gesture runs on a freshly built level, ends with the ad gone, and must leave the
 * paddle not playing. A normal tap then has to launch, which proves that the level was ready and
 * the first result was not an accident.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/AdType.h"
#include "ads/AdsWrapper.h"
#include "level/GameBtnManager.h"
#include "level/PlankMove.h"
#include "platform/ads/AdNetwork.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "tests/level/LevelFixture.h"

namespace bt {
namespace {

// A level waiting for its first launch, a rewarded ad over it, and the player's finger.
class AdInputTest : public LevelFixture {
  protected:
    // Drops the running app before the level starts, so no ad, press or launched ball carries over
    // from the previous gesture.
    void Ready() {
        app.reset();
        PlayerPrefs::SetInt("Level", 2);
        StartLevel();
        GameBtnManager::Instance->EasyClose();
        Frames(40);
    }
    // Waits up to 120 frames for the ad to load. A failed ASSERT leaves only this helper, not the
    // calling test.
    void ShowAd() {
        AdsWrapper& ads = *AdsWrapper::_adsWrapper;
        for (int i = 0; i < 120 && !ads.AdIsLoaded(); ++i) Frames(1);
        ads.ShowRewardAd(AdType::AddPowerGame);
        Frames(1);
        ASSERT_TRUE(AdNetwork::adOnScreen());
    }
    // Needs an ad on screen: the button is looked up by name in the persistent scene and used
    // without a null check.
    [[nodiscard]] Vec2 CloseButton() const {
        GameObject* close = app->engine().scenes().persistentScene().Find("adClose");
        return close->GetComponent<RectTransform>()->ScreenCenter();
    }
    // Below the paddle: a tap there launches the waiting ball when nothing covers it.
    [[nodiscard]] Vec2 UnderThePaddle() const {
        return Camera::main()->WorldToScreenPoint(
            {0, PlankMove::Instance->transform().position().y});
    }
};

TEST_F(AdInputTest, NoGestureThatBeganOrEndedOnTheAdReachesTheGame) {
    const std::vector<std::pair<const char*, std::function<void()>>> gestures{
        {"a quick click on close, down and up in one frame",
         [this] {
             ShowAd();
             ASSERT_TRUE(AdNetwork::RewardOnScreen());
             // Down and up are both queued before the one frame runs, so the press and its release
             // arrive together.
             backend->QueuePointerDown(CloseButton());
             backend->QueuePointerUp(CloseButton());
             Frames(1);
         }},
        {"a slow press on close",
         [this] {
             ShowAd();
             ASSERT_TRUE(AdNetwork::RewardOnScreen());
             backend->QueuePointerDown(CloseButton());
             Frames(10);
             backend->QueuePointerUp(CloseButton());
             Frames(1);
         }},
        {"a press on the ad, released once the ad has gone",
         [this] {
             ShowAd();
             backend->QueuePointerDown(UnderThePaddle());
             Frames(1);
             // Closes the ad from code while the finger is still down, so the release lands on the
             // bare level although the press began on the ad.
             AdNetwork::CloseOnScreen();
             Frames(1);
             backend->QueuePointerUp(UnderThePaddle());
             Frames(1);
         }},
        {"a press under way when the ad came up, released on the ad",
         [this] {
             // The press begins on the level and is held through the frames ShowAd runs, so only
             // its release meets the ad.
             backend->QueuePointerDown(UnderThePaddle());
             Frames(1);
             ShowAd();
             backend->QueuePointerUp(UnderThePaddle());
             Frames(1);
             AdNetwork::CloseOnScreen();
         }},
    };
    for (const auto& [name, gesture] : gestures) {
        SCOPED_TRACE(name);
        Ready();
        // The lambdas look up the app and the paddle when run, not when listed, so they act on the
        // level just built.
        gesture();
        EXPECT_FALSE(AdNetwork::adOnScreen());
        // Two more frames give a late or leaked tap time to show its effect before the check.
        Frames(2);
        EXPECT_FALSE(PlankMove::Instance->isPlaying);
        // The same finger with nothing over the level does launch.
        backend->QueuePointerDown(UnderThePaddle());
        // Press and release get a frame each, like an ordinary tap.
        Frames(1);
        backend->QueuePointerUp(UnderThePaddle());
        Frames(1);
        EXPECT_TRUE(PlankMove::Instance->isPlaying);
    }
}

}  // namespace
}  // namespace bt
