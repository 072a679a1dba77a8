#pragma once

#include <cstdint>
#include <memory>

#include "platform/ads/AdNetwork.h"
#include "platform/core/Engine.h"

namespace bt {

// One run of the game over a backend: the engine, the three scenes by build index and name, the
// random seed, the language of the scene texts and the ad network. The preference store, clock
// and culture are installed first, by a Services object that outlives it.
class GameApp {
  public:
    GameApp(std::unique_ptr<Backend> backend, uint64_t seed, const AdNetworkSettings& ads = {});
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;
    [[nodiscard]] Engine& engine() { return engine_; }
    // Loads `scene` as the first scene of the run; it comes up at the next frame.
    void Start(int scene);

  private:
    Engine engine_;
};

}  // namespace bt
