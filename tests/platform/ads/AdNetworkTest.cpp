/*
 * Exercises ad loading and the queue that brings work from other threads to the frame thread. A
 * test adjusts the network's latency and fill, asks an ad to load, then runs frames of a sixtieth
 * of a second until the answer falls due. Callbacks write names into a log, and the order of those
 * names is what gets compared. The network settings are global, but the base fixture installs the
 * network anew for each test, so a change made in one does not reach the next.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Time.h"
#include "tests/platform/ads/AdTestScene.h"

namespace bt {
namespace {

using Events = std::vector<std::string>;

class AdNetworkTest : public AdTestScene {};

TEST_F(AdNetworkTest, LoadIsAnsweredOnceItsLatencyOfUnscaledFrameTimeHasPassed) {
    struct Case {
        double latency;
        float timeScale;
        int framesToAnswer;
    };
    // At 60 frames a second, 0.5 s is 30 frames and 1.0 s is 60. Were scaled time counted, scale 0
    // would never answer and scale 2 would answer the last case at frame 30 instead of 60.
    for (Case c : {Case{0.5, 1, 30}, Case{0.5, 0, 30}, Case{1.0, 2, 60}}) {
        SCOPED_TRACE(testing::Message() << "latency " << c.latency << " scale " << c.timeScale);
        Time::timeScale = c.timeScale;
        AdNetwork::settings().latency = c.latency;
        // The log is declared before the ad so that it outlives it: the callbacks made by Record
        // keep a pointer to the log, which must not move either.
        AdEventLog log;
        RewardedAd ad("rewarded");
        log.Listen(ad);
        ad.LoadAd();
        // Stops one frame short of the due time, so an answer that comes a frame early fails here.
        Frames(c.framesToAnswer - 1);
        EXPECT_TRUE(log.events.empty());
        EXPECT_FALSE(ad.IsLoaded());
        Frames();
        EXPECT_EQ(log.events, Events{"loaded"});
        EXPECT_TRUE(ad.IsLoaded());
    }
}

TEST_F(AdNetworkTest, WithoutLatencyAFilledAdIsLoadedAtOnceAndHearsSoNextFrame) {
    AdNetwork::settings().latency = 0;
    AdEventLog log;
    InterstitialAd ad("interstitial");
    log.Listen(ad);
    ad.LoadAd();
    EXPECT_TRUE(ad.IsLoaded());
    // The ad is shown before any frame has run, so its loaded callback is still waiting at this
    // point. The single frame below then delivers both events, in the order they arose.
    ad.Show();
    EXPECT_TRUE(AdNetwork::adOnScreen());
    Frames();
    // The late loaded event neither unshows nor reloads the ad on screen.
    EXPECT_EQ(log.events, (Events{"loaded", "opening"}));
    // Showing uses up the load: another LoadAd is needed before the ad could be shown again.
    EXPECT_FALSE(ad.IsLoaded());

    AdNetwork::settings().fill = false;
    RewardedAd refused("rewarded");
    log.Listen(refused);
    refused.LoadAd();
    EXPECT_FALSE(refused.IsLoaded());
}

TEST_F(AdNetworkTest, FillAndUnitIdAreTakenWhenTheLoadIsAsked) {
    struct Case {
        bool fillAtRequest;
        bool fillAfter;
        const char* unit;
        const char* answer;
    };
    AdNetwork::settings().latency = 0.5;
    for (Case c : {Case{true, true, "unit", "loaded"}, Case{false, false, "unit", "failed"},
                   Case{true, true, "", "failed"}, Case{false, true, "unit", "failed"},
                   Case{true, false, "unit", "loaded"}}) {
        SCOPED_TRACE(testing::Message() << c.fillAtRequest << c.fillAfter << " '" << c.unit << "'");
        AdEventLog log;
        InterstitialAd ad(c.unit);
        log.Listen(ad);
        AdNetwork::settings().fill = c.fillAtRequest;
        ad.LoadAd();
        // Fill is switched while the request is still waiting for its 0.5 s. A request made with
        // fill off fails even though fill is on when the answer arrives, and the reverse still
        // loads.
        AdNetwork::settings().fill = c.fillAfter;
        Frames(30);
        EXPECT_EQ(log.events, Events{c.answer});
        EXPECT_EQ(ad.IsLoaded(), std::string(c.answer) == "loaded");
    }
}

TEST_F(AdNetworkTest, LoadWhileLoadingOrLoadedIsIgnoredAndAFailedAdCanTryAgain) {
    AdEventLog log;
    RewardedAd ad("rewarded");
    log.Listen(ad);
    AdNetwork::settings().fill = false;
    Load(ad);
    AdNetwork::settings().fill = true;
    // Two requests in a row count as one, and the third, made once the ad is loaded, is dropped as
    // well. The five frames after it leave room for a surplus answer to show up in the log.
    ad.LoadAd();
    ad.LoadAd();
    Frames();
    ad.LoadAd();
    Frames(5);
    EXPECT_EQ(log.events, (Events{"failed", "loaded"}));
    EXPECT_TRUE(ad.IsLoaded());
}

TEST_F(AdNetworkTest, AnswersComeInDueOrderAndEveryEventRunsOnTheFrameThread) {
    AdEventLog log;
    RewardedAd slow("rewarded");
    InterstitialAd quick("interstitial");
    BannerView banner("banner", AdPosition::Bottom);
    slow.OnAdLoaded = log.Record("slow loaded");
    slow.OnAdOpening = log.Record("opening");
    slow.OnUserEarnedReward = log.Record("reward");
    slow.OnAdClosed = log.Record("closed");
    quick.OnAdFailedToLoad = log.Record("quick failed");
    banner.OnAdLoaded = log.Record("banner loaded");
    AdNetwork::settings().latency = 0.5;
    slow.LoadAd();
    // Latency is read per request, so this leaves the slow ad's 0.5 s alone. The interstitial and
    // the banner fall due after 12 frames, the slow ad after 30, although it asked first. The two
    // that share a due time are answered in the order they asked.
    AdNetwork::settings().latency = 0.2;
    AdNetwork::settings().fill = false;
    quick.LoadAd();
    AdNetwork::settings().fill = true;
    banner.LoadAd();
    Frames(30);
    slow.Show();
    Frames();
    AdNetwork::RewardOnScreen();
    AdNetwork::CloseOnScreen();
    Frames();
    EXPECT_EQ(log.events, (Events{"quick failed", "banner loaded", "slow loaded", "opening",
                                  "reward", "closed"}));
    // A set with this one id in it means that no callback ran on another thread.
    EXPECT_EQ(log.threads, std::set<std::thread::id>{frameThread});
}

TEST_F(AdNetworkTest, AdsGoneBeforeTheirAnswerHearNothing) {
    AdEventLog log;
    auto rewarded = std::make_unique<RewardedAd>("rewarded");
    auto interstitial = std::make_unique<InterstitialAd>("interstitial");
    BannerView banner("banner", AdPosition::Bottom);
    log.Listen(*rewarded);
    log.Listen(*interstitial);
    log.Listen(banner);
    rewarded->LoadAd();
    interstitial->LoadAd();
    banner.LoadAd();
    rewarded.reset();
    // Destroy ends the ad but leaves the C++ object in place, unlike the reset above. That is why
    // LoadAd and Show can be called on it further down, where they must do nothing.
    interstitial->Destroy();
    banner.Destroy();
    Frames(3);
    interstitial->LoadAd();
    interstitial->Show();
    Frames(3);
    EXPECT_TRUE(log.events.empty());
    EXPECT_FALSE(interstitial->IsLoaded());
    EXPECT_FALSE(banner.IsShowing());
    EXPECT_FALSE(Shown("adBanner"));
    EXPECT_FALSE(AdNetwork::adOnScreen());
}

TEST_F(AdNetworkTest, InitializeCompletesOnTheWorkerAndHandsOverToTheFrameThread) {
    std::vector<std::thread::id> completedOn;
    std::vector<std::thread::id> handedTo;
    // Guards completedOn, which the worker writes. The handedTo list needs no lock, because its
    // writes are handed over to the frame thread.
    std::mutex mutex;
    auto onComplete = [&] {
        {
            std::lock_guard lock(mutex);
            completedOn.push_back(std::this_thread::get_id());
        }
        AdNetwork::RunOnMainThread([&] { handedTo.push_back(std::this_thread::get_id()); });
    };
    MobileAds::Initialize(onComplete);
    EXPECT_FALSE(MobileAds::initialized());  // never between frames
    Frames();
    EXPECT_TRUE(MobileAds::initialized());
    MobileAds::Initialize(onComplete);  // each request is answered
    Frames();
    // Stops the test on a wrong count, since the next check indexes the first element.
    ASSERT_EQ(completedOn.size(), 2u);
    EXPECT_NE(completedOn[0], frameThread);
    EXPECT_EQ(handedTo, (std::vector<std::thread::id>{frameThread, frameThread}));
}

TEST_F(AdNetworkTest, RunOnMainThreadTakesWorkFromAnyThreadInEachThreadsOrder) {
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    std::map<int, std::vector<int>> ran;  // frame thread only
    // Atomic because the count would be raised from several posting threads at once if work ever
    // ran where it was posted.
    std::atomic<int> offFrameThread = 0;
    std::vector<std::thread> posters;
    // The thread number is captured by value, as the loop variable moves on while the thread is
    // running.
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                AdNetwork::RunOnMainThread([&, t, i] {
                    if (std::this_thread::get_id() != frameThread) ++offFrameThread;
                    ran[t].push_back(i);
                });
        });
    Frames();  // the frames run while the threads are still posting
    for (auto& poster : posters) poster.join();
    // All posts are in the queue once the threads are joined, so this frame runs whatever the
    // earlier one did not reach.
    Frames();
    EXPECT_EQ(offFrameThread, 0);
    ASSERT_EQ(ran.size(), size_t{kThreads});
    for (const auto& [t, values] : ran) {
        ASSERT_EQ(values.size(), size_t{kEach});
        // Each thread posts 0 to 199 in rising order, so its own list must come out sorted. How
        // the four threads interleave is left open and not checked.
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << "thread " << t;
    }
}

TEST_F(AdNetworkTest, UninstallDropsWhatIsPendingAndIsSafeWhenNothingIsInstalled) {
    // The fixture has already installed the network, and a second Install without an Uninstall
    // between them is refused.
    EXPECT_THROW(AdNetwork::Install({}), std::logic_error);
    AdEventLog log;
    RewardedAd ad("rewarded");
    log.Listen(ad);
    ad.LoadAd();
    // A load and a piece of posted work are both waiting when the network goes, and neither may
    // reach the log afterwards.
    AdNetwork::RunOnMainThread(log.Record("work"));
    AdNetwork::Uninstall();
    AdNetwork::Uninstall();
    Frames(3);
    EXPECT_FALSE(AdNetwork::installed());
    EXPECT_FALSE(AdNetwork::adOnScreen());
    EXPECT_FALSE(AdNetwork::CloseOnScreen());
    EXPECT_THROW(ad.LoadAd(), std::logic_error);
    AdNetwork::Install({});
    RewardedAd fresh("rewarded");
    log.Listen(fresh);
    fresh.LoadAd();
    // The new install uses default settings, not the fixture's zero latency, so the answer is
    // given up to half a second to arrive.
    Frames(30);
    EXPECT_EQ(log.events, Events{"loaded"});
}

}  // namespace
}  // namespace bt
