#include <gtest/gtest.h>

#include <vector>

#include "ads/AdsWrapper.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/RewardedAd.h"
#include "platform/core/Time.h"
#include "presentation/SceneIndex.h"
#include "tests/level/LevelFixture.h"

namespace bt {
namespace {

// The level over a network that has nothing to give until a test says so (0.5 s loads).
class RewardedRetryTest : public LevelFixture {
  protected:
    void StartWithoutFill() {
        auto owned = std::make_unique<HeadlessBackend>();
        backend = owned.get();
        AdNetworkSettings ads;
        ads.fill = false;
        app = std::make_unique<GameApp>(std::move(owned), 1, ads);
        app->Start(SceneIndex::kGame);
        Frames(2);
    }
    AdsWrapper& Ads() { return *AdsWrapper::_adsWrapper; }
    // Runs `seconds` of frames and gives the unscaled times at which a new rewarded ad was asked
    // for (each attempt makes a fresh ad object).
    std::vector<double> Requests(double seconds) {
        std::vector<double> at;
        const RewardedAd* last = Ads().rewardedAd.get();
        for (int i = 0; i < int(seconds * 60); ++i) {
            Frames(1);
            if (Ads().rewardedAd.get() != last) at.push_back(Time::unscaledTime);
            last = Ads().rewardedAd.get();
        }
        return at;
    }
};

// The gaps between attempts: 0.5 s for the load to fail, then the wait of the backoff.
std::vector<double> Gaps(const std::vector<double>& at) {
    std::vector<double> gaps;
    for (size_t i = 1; i < at.size(); ++i) gaps.push_back(at[i] - at[i - 1]);
    return gaps;
}

TEST_F(RewardedRetryTest, FailedLoadsAreRetriedWithDoublingWaitsOnRealTime) {
    StartWithoutFill();
    // A stopped game clock does not hold the attempts back.
    Time::timeScale = 0;
    const double start = Time::unscaledTime;
    std::vector<double> at = Requests(250);
    const double expected[] = {4.5, 8.5, 16.5, 32.5, 60.5, 60.5};
    ASSERT_GE(at.size(), 7u);
    EXPECT_NEAR(at[0] - start, 2.5, 0.1) << "the first attempt after the failed start-up load";
    std::vector<double> gaps = Gaps(at);
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_NEAR(gaps[i], expected[i], 0.05) << i;
    Time::timeScale = 1;
}

TEST_F(RewardedRetryTest, RetryingStopsOnceAnAdLoadsAndStartsOverAfterTheNextFailure) {
    StartWithoutFill();
    (void)Requests(40);  // five failures: the next attempt comes 32 s after the last
    AdNetwork::settings().fill = true;
    (void)Requests(AdsWrapper::kLongestRetrySeconds + 1);
    ASSERT_TRUE(Ads().AdIsLoaded());
    EXPECT_TRUE(Requests(200).empty()) << "a loaded ad is kept, not replaced";

    // Watched and closed: the next ad fails, and the waits begin again at 2 s.
    AdNetwork::settings().fill = false;
    Ads().ShowRewardedAd();
    Frames(1);
    ASSERT_TRUE(AdNetwork::CloseOnScreen());
    std::vector<double> at = Requests(10);
    ASSERT_GE(at.size(), 3u);
    EXPECT_NEAR(at[1] - at[0], 2.5, 0.05);
    EXPECT_NEAR(at[2] - at[1], 4.5, 0.05);
}

}  // namespace
}  // namespace bt
