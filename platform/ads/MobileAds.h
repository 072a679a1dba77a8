#pragma once

#include <functional>

namespace bt {

// The SDK's entry point.
class MobileAds {
  public:
    MobileAds() = delete;
    // Initialises the network. `onComplete` is called once, from the network's worker thread
    // (as a real SDK does) at the next frame, so it must only hand work to
    // AdNetwork::RunOnMainThread. Each call is answered, a second one too.
    static void Initialize(std::function<void()> onComplete);
    [[nodiscard]] static bool initialized();
};

}  // namespace bt
