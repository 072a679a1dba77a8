#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Vec.h"

namespace bt {

class LevelState;

// The built-in player: in a level it declines easy mode, closes the help panel, launches, then
// keeps a finger on the paddle and slides it under the lowest falling ball (or a pickup that
// lands first). It plays through the same pointer input a person would. Lives across scenes.
class AutoPlayer : public Component {
  public:
    // Puts a player into the running app that plays every level from now on.
    static AutoPlayer& Create();

    void Update() override;

  private:
    // Where the paddle should be, in world units; nothing when nothing is falling.
    [[nodiscard]] static std::optional<float> Target(float paddleY);
    void Touch(Vec2 world);

    Weak<LevelState> level_;  // the level being played; a new one resets the state below
    bool launched_ = false;
    bool fingerDown_ = false;
    int settleFrames_ = 0;  // frames to let an opening level come to rest before acting
};

}  // namespace bt
