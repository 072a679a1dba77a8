#pragma once

#include <functional>
#include <memory>

namespace bt {

// How the simulated ad network answers. The window build fills by default (a launcher flag can
// make it refuse); the scenario driver changes these between lines.
struct AdNetworkSettings {
    bool fill = true;           // whether loads requested from now on succeed
    double latency = 0.5;       // seconds of unscaled frame time from a load request to its answer;
                                // 0: a filled ad comes from the cache, loaded at once
    bool countdownPays = true;  // the end of a rewarded countdown pays (off headless: the driver
                                // pays with RewardOnScreen)
    float rewardedSeconds = 5;  // countdown of a rewarded ad before its close button shows
    float interstitialSeconds = 3;  // the same for an interstitial
};

class AdNetworkImpl;

// The local stand-in for a mobile ads SDK: one per run, installed before the engine's first
// frame. Loads are answered on a worker thread once their latency has passed; every SDK event
// is queued and runs on the frame thread when the engine pumps the network at the start of a
// frame. A shown ad is a full-screen overlay above every canvas.
class AdNetwork {
  public:
    AdNetwork() = delete;

    // Starts the worker and hooks the pump into the current engine's frame. Throws
    // std::logic_error with no engine running or a network already installed.
    static void Install(const AdNetworkSettings& settings);
    // Stops the worker; queued events are dropped. Safe when nothing is installed.
    static void Uninstall();
    [[nodiscard]] static bool installed();
    // The live settings; changes apply to requests made afterwards.
    [[nodiscard]] static AdNetworkSettings& settings();

    // The SDK's main-thread executor: `work` runs on the frame thread at the next pump.
    // Callable from any thread while installed (never racing Uninstall); dropped otherwise.
    static void RunOnMainThread(std::function<void()> work);

    // Called by the engine at the start of each frame, on the frame thread, with the unscaled
    // time: lets the worker answer every load that is due and runs the queued events.
    static void Pump(double unscaledNow);

    // The full-screen ad being shown, if any.
    [[nodiscard]] static bool adOnScreen();
    // The ad on screen is a rewarded one that has not paid yet (RewardOnScreen would pay).
    [[nodiscard]] static bool rewardOnScreen();
    // The ad on screen pays its reward now (as if watched to the end). False if none is shown
    // or it already paid.
    static bool RewardOnScreen();
    // Closes the ad on screen (early closing pays nothing). False if none is shown.
    static bool CloseOnScreen();

    // The network's internals, for the ad objects of this folder. Throws std::logic_error when
    // nothing is installed: ad objects load and show only through an installed network.
    [[nodiscard]] static AdNetworkImpl& impl();
};

}  // namespace bt
