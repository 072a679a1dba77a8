#pragma once

#include <functional>
#include <string>

namespace bt {

enum class AdFormat { Rewarded, Interstitial, Banner };
enum class AdEvent { Loaded, FailedToLoad, Opening, EarnedReward, Closed };

// What the network knows of one ad object. The object owns it; queued events hold it weakly,
// so an object destroyed before its events run simply never hears them. Frame thread only.
struct AdSlot {
    enum class State { Empty, Loading, Loaded, Shown };

    AdSlot(AdFormat kind, std::string unit) : format(kind), unitId(std::move(unit)) {}

    AdFormat format;
    std::string unitId;
    State state = State::Empty;
    // The owner's callbacks; cleared when the owner is destroyed or drops the ad.
    std::function<void(AdEvent)> listener;

    [[nodiscard]] bool dropped() const { return !listener; }
    // Applies the event to the state and hands it to the owner.
    void Deliver(AdEvent event);
};

// Where an ad object keeps its callback for each event; nullptr for an event its format lacks.
struct AdCallbacks {
    std::function<void()>* loaded = nullptr;
    std::function<void()>* failedToLoad = nullptr;
    std::function<void()>* opening = nullptr;
    std::function<void()>* earnedReward = nullptr;
    std::function<void()>* closed = nullptr;
};

// A slot listener that runs the owner's callback for each event. The callbacks must live as long
// as the listener (the owner clears it when it goes).
[[nodiscard]] std::function<void(AdEvent)> ListenerFor(AdCallbacks callbacks);

}  // namespace bt
