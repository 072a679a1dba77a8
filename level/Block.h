#pragma once

#include <string>
#include <vector>

#include "level/BlockType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Vec.h"
#include "platform/tween/TweenHandle.h"

namespace bt {

class GameObject;
class SpriteRenderer;
class WorldText;

// A numbered brick of the field. A hit takes the ball's number plus the brick's destroy layers;
// flame balls set it burning, the wrecking ball stacks destroy layers that wear off. At 0 it
// breaks exactly once: it drops the pickup of its kind, reports to the brick count and goes.
class Block : public Component {
  public:
    WorldText* tm = nullptr;       // shows hp
    int hp = 0;                    // never below 0
    TweenHandle gradient;          // the hit flash fading back to opaque
    SpriteRenderer* sr = nullptr;  // the brick's look
    Block_Type block_Type = Block_Type::Normal;
    std::vector<std::string> props;  // pickup templates by Prop_Type
    int destroy = 0;                 // destroy layers, 0 to 3: extra points taken by every hit
    bool isDestroy = false;          // destroy layers are present and wearing off
    bool isFlame = false;            // burning
    bool isOver = false;             // broken (set once)
    float time = 0;                  // seconds, destroy-layer decay
    float timer = 0;                 // seconds, burning tick
    std::string slag = "slag";
    std::string blockEffect = "blockEffect";
    std::string destroyEffect = "destroyEffect";
    std::string weightEffect = "weightEffect";
    std::string flameEffect = "flameEffect";
    Weak<GameObject> destroyEff;
    Weak<GameObject> eff;
    Weak<GameObject> flameEff;
    int flameNum = 0;        // burning ticks left
    Weak<GameObject> flame;  // the flame ball that lit the brick

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    // The hit of obj (a ball, or a pickup that takes nothing); pos is where the hit effect goes.
    void Variety(GameObject& obj, Vec3 pos);
    // Refreshes look and label after hp changed and breaks the brick at 0.
    void Change();

  private:
    void Break();
};

}  // namespace bt
