#pragma once

#include <functional>
#include <string>

#include "level/PaddleSize.h"
#include "platform/core/InstanceSlot.h"
#include "platform/core/Object.h"
#include "platform/core/Vec.h"

namespace bt {

class Ball;
class BoxCollider2D;
class GameObject;
class Rigidbody2D;

// The player's paddle: follows the finger (or the arrow keys) along the bottom of the arena,
// launches the waiting ball on the first release, and makes every ball that enters play later,
// the ones caught pickups turn into included.
class PlankMove : public InstanceSlot<PlankMove> {
  public:
    Vec2 offset;                    // paddle minus pointer, world units, taken at the press
    float dis = 0;                  // the paddle's last x set by dragging, world units
    GameObject* ballPos = nullptr;  // child marker where a new ball waits
    std::string ballTemplate = "ball";
    Weak<GameObject> currentBall;
    bool isPlaying = false;  // the level's first ball has been launched
    Weak<Rigidbody2D> rb;
    BoxCollider2D* bc = nullptr;
    Weak<Ball> ball;  // empty for the wrecking ball
    bool isMove = false;
    float keySpeed = kPlateKeySpeed;
    // Called for every pickup that turns into balls; the layout binds the paddle's eat sound.
    std::function<void()> onEat;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    // Copies the template at a world position onto the paddle; it becomes the current ball.
    void Spawn(const std::string& propBall, Vec3 pos);
    // A new normal ball waits on the paddle for the first launch.
    void SpawnBall();
    // Sends the current ball off the paddle upwards at its own speed.
    void ShootBall();
    // The height of the paddle's top face, world units.
    [[nodiscard]] float FaceY() const;
    // Back to the base width after the long board.
    void Narrow();

  private:
    [[nodiscard]] bool InputIgnored() const;
    void MoveTo(float x);
    void Launch();
    void Convert(GameObject& pickup);
    void LongBoard();
    void Detach(GameObject& object);
    [[nodiscard]] Vec3 FromPaddle() const;
    // Where a ball made from a pickup caught at that point starts: inside the walls, clear of
    // the paddle.
    [[nodiscard]] Vec3 InArena(Vec3 caught) const;
};

}  // namespace bt
