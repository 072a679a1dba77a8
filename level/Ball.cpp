/*
 * Runs the rules of the numbered balls on top of the shared bounce. A brick contact does its work
 * as it ends: the ball's number or state changes first, then Rebound restores its speed. A flame
 * or bomb ball ends by handing its place to a normal ball through the paddle. The flame countdown
 * runs in fixed steps and is mirrored in LevelState, which the bricks read to know whether to keep
 * burning.
 */
#include "level/Ball.h"

#include <algorithm>
#include <string>

#include "level/Block.h"
#include "level/DestroyBall.h"
#include "level/LevelState.h"
#include "level/PlankMove.h"
#include "level/Tags.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/WorldText.h"
#include "state/BallKinds.h"

namespace bt {

namespace {
constexpr int kEvolutionContacts = 5;
constexpr int kEvolutionTop = 5;
constexpr float kBlastRadius = 1.0f;  // world units
}  // namespace

std::optional<Prop_Type> Ball::KindOf(const GameObject& object) {
    if (const Ball* ball = object.GetComponent<Ball>()) return ball->kind;
    if (object.GetComponent<DestroyBall>()) return Prop_Type::Destroy;
    return std::nullopt;
}

void Ball::Start() {
    // The base fetches rb, which Rebound and ReplaceWithNormalBall use without a check.
    BallBounce::Start();
    if (!kind) return;
    if (kind == Prop_Type::Variety) isVariety = true;
    const BallKind& row = Kind(*kind);
    // Only kinds whose row gives a range draw a number; the others keep the one from their
    // template.
    if (row.numTop > row.num) {
        num = Random::Range(row.num, row.numTop);
        ShowNum();
    }
}

void Ball::FixedUpdate() {
    if (!isFlame) return;
    time += Time::fixedDeltaTime;
    if (time >= 1.0f) {
        time = 0;
        --num;
        ShowNum();
    }
    // A ball lit with 3 shows 2 after one second and 1 after two, and is replaced in that same
    // step.
    if (num > 1) return;
    isFlame = false;
    LevelState::Instance->SetFlame(false);
    ReplaceWithNormalBall();
}

void Ball::OnCollisionExit(const Collision& collision) {
    // A ball already replaced may still touch things until the end of the frame.
    if (gameObject().isDestroyed()) return;
    if (!PlankMove::Instance || !PlankMove::Instance->isPlaying) return;
    const GameObject& other = *collision.gameObject;
    bool brick = other.tag == Tags::kBlock;

    // Contacts go on being counted at the top, but the number stays at 5.
    if (brick && kind == Prop_Type::Evolution && ++experience >= kEvolutionContacts) {
        experience = 0;
        num = std::min(num + 1, kEvolutionTop);
        ShowNum();
    }
    if (brick && kind == Prop_Type::Flame) {
        isFlame = true;
        LevelState::Instance->SetFlame(true);
    }
    if (isVariety) {
        num = Random::Range(0, 2);
        ShowNum();
    }
    if (brick && kind == Prop_Type::Bomb && !isBomb) Blast();

    Rebound(brick);
}

void Ball::ShowNum() {
    if (ballText) ballText->text = std::to_string(num);
}

void Ball::Blast() {
    isBomb = true;
    Vec3 pos = transform().position();
    // The struck brick is hit here too: Block ignores the bomb's own contact, so the blast is what
    // costs it points.
    collider2D = Engine::Current().part<PhysicsWorld>().OverlapCircle(pos.xy(), kBlastRadius);
    for (Collider* c : collider2D) {
        GameObject& hit = c->gameObject();
        if (hit.tag != Tags::kBlock) continue;
        if (auto* block = hit.GetComponent<Block>()) block->Variety(gameObject(), pos);
    }
    Templates::Instantiate(bombEffect, pos);
    ReplaceWithNormalBall();
    isBomb = false;
}

void Ball::ReplaceWithNormalBall() {
    PlankMove& paddle = *PlankMove::Instance;
    // The new ball is spawned before this one goes, while this one's position can still be read.
    paddle.Spawn(paddle.ballTemplate, transform().position());
    paddle.ShootBall();
    // Out of the simulation at once, so it cannot score again before it is gone.
    rb->SetEnabled(false);
    GameObject::Destroy(gameObject());
}

}  // namespace bt
