#pragma once

#include <cstdint>

#include "level/PlayerKind.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Vec.h"

namespace bt {

class LevelState;

// A player built into the game: in a level it declines easy mode, closes the help panel,
// launches, then keeps a finger on the paddle and slides it where its kind aims. It plays
// through the same pointer input a person would. Lives across scenes.
class BuiltInPlayer : public Component {
  public:
    void Update() override;

  protected:
    // A pickup is worth a detour when it lands this many seconds before the next ball.
    static constexpr float kPickupLead = 0.6f;

    // Where the finger goes this frame, world x, while the paddle (at `paddle`) is in play.
    virtual float Aim(Vec3 paddle) = 0;
    // A new level has opened.
    virtual void Restart() {}

    template <class Player>
    static Player& Make(const char* name) {
        GameObject& o = GameObject::Create(name);
        KeepAcrossScenes(o);
        return o.AddComponent<Player>();
    }

  private:
    static void KeepAcrossScenes(GameObject& o);
    void Touch(Vec2 world);

    Weak<LevelState> level_;  // the level being played; a new one resets the state below
    bool launched_ = false;
    bool fingerDown_ = false;
    int settleFrames_ = 0;  // frames to let an opening level come to rest before acting
};

// Puts a player of that kind into the running app; `seed` gives a person's misjudgements.
BuiltInPlayer& CreatePlayer(PlayerKind kind, uint64_t seed);

}  // namespace bt
