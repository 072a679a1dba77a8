#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/BallBounce.h"
#include "platform/core/Vec.h"
#include "state/PropType.h"

namespace bt {

class Collider;
class GameObject;
class WorldText;

// A numbered ball: the normal ball and every special ball except the wrecking ball. It bounces
// like every ball (BallBounce) and runs the rules of its kind. The arena counts these to tell
// whether the ball that fell out was the last one.
class Ball : public BallBounce {
  public:
    std::optional<Prop_Type> kind;      // set by its template; empty for the normal ball
    int num = 1;                        // points taken from a brick per hit
    bool isVariety = false;             // the number is redrawn after every contact
    bool isFlame = false;               // this flame ball is counting down
    bool isBomb = false;                // the blast is being applied
    WorldText* ballText = nullptr;      // shows num
    std::vector<Collider*> collider2D;  // what the last blast reached
    float time = 0;                     // seconds, flame countdown
    int experience = 0;                 // brick contacts since the last level-up
    std::string bombEffect = "bombEffect";

    // The kind of ball `object` is: its Ball's kind, Destroy for the wrecking ball, and none for
    // the normal ball and anything that is no ball.
    [[nodiscard]] static std::optional<Prop_Type> KindOf(const GameObject& object);

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionExit(const Collision& collision) override;

  private:
    void ShowNum();
    void Blast();
    // A normal ball takes over from this one where it is, and this one goes.
    void ReplaceWithNormalBall();
};

}  // namespace bt
