#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Engine.h"

namespace bt {

// One run of the game over a backend: the engine, the three scenes by build index and name, the
// random seed, the
// language of the scene texts. The preference store, clock and culture are installed first.
class GameApp {
  public:
    GameApp(std::unique_ptr<Backend> backend, uint64_t seed);
    [[nodiscard]] Engine& engine() { return engine_; }
    // Loads `scene` as the first scene of the run; it comes up at the next frame.
    void Start(int scene);

  private:
    Engine engine_;
};

}  // namespace bt
