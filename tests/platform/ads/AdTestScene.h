#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/UI.h"

namespace bt {

// What an ad's callbacks heard, in order, and the threads they ran on.
struct AdEventLog {
    std::vector<std::string> events;
    std::set<std::thread::id> threads;

    std::function<void()> Record(std::string name) {
        return [this, name] {
            events.push_back(name);
            threads.insert(std::this_thread::get_id());
        };
    }
    template <class Ad>
    void Listen(Ad& ad) {
        ad.OnAdLoaded = Record("loaded");
        ad.OnAdFailedToLoad = Record("failed");
        if constexpr (requires { ad.OnAdOpening; }) ad.OnAdOpening = Record("opening");
        if constexpr (requires { ad.OnUserEarnedReward; }) ad.OnUserEarnedReward = Record("reward");
        if constexpr (requires { ad.OnAdClosed; }) ad.OnAdClosed = Record("closed");
    }
};

// Two empty scenes with an event system each, on a headless 1080 x 1920 screen, with the ad
// network installed at its defaults; loads answer within a frame unless a test says otherwise.
class AdTestScene : public ::testing::Test {
  protected:
    AdTestScene() {
        LocalizationManager::Reset();
        for (int index : {0, 1})
            engine.scenes().Register(index, "Scene" + std::to_string(index),
                                     [](Scene&) { UI::CreateEventSystem(); });
        engine.scenes().LoadScene(0);
        engine.scenes().ApplyPendingLoad();
        AdNetworkSettings settings;
        settings.latency = 0;
        AdNetwork::Install(settings);
    }
    ~AdTestScene() override { AdNetwork::Uninstall(); }

    HeadlessBackend& backend() { return static_cast<HeadlessBackend&>(engine.backend()); }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.Frame(1.0f / 60);
    }
    // Loads the ad and runs the frame that answers it.
    template <class Ad>
    void Load(Ad& ad) {
        ad.LoadAd();
        Frames();
    }
    // The live, active object of the surviving scene with that name, or nullptr.
    GameObject* Shown(const std::string& name) {
        GameObject* o = engine.scenes().persistentScene().Find(name);
        return o && o->activeInHierarchy() && !o->isDestroyed() ? o : nullptr;
    }

    const std::thread::id frameThread = std::this_thread::get_id();
    Engine engine{std::make_unique<HeadlessBackend>()};
};

}  // namespace bt
