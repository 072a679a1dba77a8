#pragma once

#include <optional>

#include "level/BuiltInPlayer.h"

namespace bt {

// The built-in player that sees where every ball is headed: it slides the paddle under the
// lowest falling ball (or a pickup that lands first) the moment it can.
class AutoPlayer : public BuiltInPlayer {
  public:
    // Puts a player into the running app that plays every level from now on.
    static AutoPlayer& Create();

  protected:
    float Aim(Vec3 paddle) override;

  private:
    // Where the paddle should be, in world units; nothing when nothing is falling.
    [[nodiscard]] static std::optional<float> Target(float paddleY);
};

}  // namespace bt
