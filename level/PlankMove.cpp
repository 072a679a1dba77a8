#include "level/PlankMove.h"

#include <algorithm>

#include "level/ArenaSize.h"
#include "level/Ball.h"
#include "level/GameBtnManager.h"
#include "level/LevelState.h"
#include "level/Prop.h"
#include "level/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/EventSystem.h"
#include "state/BallKinds.h"

namespace bt {

namespace {

constexpr float kWidenSeconds = 0.5f;

// Horizontal part of every launch. A diagonal start sends the first ball into the field at an
// angle and on to the right wall, so it never shuttles straight up and down between the paddle
// and one column of bricks; the bounce rules then keep it on playable paths.
constexpr float kLaunchX = 1;

bool Shown(const GameObject* panel) {
    return panel && panel->activeInHierarchy();
}

}  // namespace

void PlankMove::Start() {
    bc = gameObject().GetComponent<BoxCollider2D>();
    dis = transform().position().x;
    SpawnBall();
}

void PlankMove::SpawnBall() {
    isPlaying = false;
    Spawn(ballTemplate, FromPaddle());
}

void PlankMove::Spawn(const std::string& propBall, Vec3 pos) {
    GameObject& copy = Templates::Instantiate(propBall, pos, &gameObject());
    // Templates are sized for the world; riding the scaled paddle must not shrink or stretch them.
    Vec2 carrier = transform().lossyScale();
    Vec3 s = copy.transform().localScale();
    copy.transform().SetLocalScale({s.x / carrier.x, s.y / carrier.y, s.z});
    currentBall = &copy;
    ball = copy.GetComponent<Ball>();
    rb = copy.GetComponent<Rigidbody2D>();
    if (rb) {
        rb->isKinematic = false;
        rb->SetVelocity({0, 0});
    }
}

void PlankMove::ShootBall() {
    GameObject* shot = currentBall.get();
    if (!shot) return;
    Detach(*shot);
    if (!rb) return;
    rb->isKinematic = false;
    // Only the wrecking ball has no Ball.
    float speed = ball ? ball->ballShootSpeed : Kind(Prop_Type::Destroy).speed;
    rb->SetVelocity(Vec2{kLaunchX, 1}.Normalized() * speed);
}

void PlankMove::Detach(GameObject& object) {
    Transform& t = object.transform();
    Vec3 at = t.position();
    Vec2 size = t.lossyScale();
    object.SetParent(nullptr);
    t.SetLocalPosition(at);
    t.SetLocalScale({size.x, size.y, t.localScale().z});
}

float PlankMove::FaceY() const {
    return transform().position().y + kPlateSize.y / 2 * transform().lossyScale().y;
}

Vec3 PlankMove::InArena(Vec3 caught) const {
    // The paddle moves by jumps and pushes a pickup it lands on aside, and pickups pass through
    // the walls, so one can be caught beyond a wall or below the paddle's face. A ball made there
    // would start outside the arena; it starts at the nearest point inside instead.
    constexpr float kInside = kArenaHalfWidth - kBallRadius;
    return {std::clamp(caught.x, -kInside, kInside), std::max(caught.y, FaceY() + kBallRadius),
            caught.z};
}

Vec3 PlankMove::FromPaddle() const {
    return ballPos ? ballPos->transform().position() : transform().position();
}

bool PlankMove::InputIgnored() const {
    if (LevelState::Instance && LevelState::Instance->gameOver()) return true;
    const GameBtnManager* menus = GameBtnManager::Instance;
    return menus && (Shown(menus->explanation) || Shown(menus->easy));
}

void PlankMove::Update() {
    if (InputIgnored()) return;
    const Camera* camera = Camera::main();
    const EventSystem* events = EventSystem::current();
    // A touch that began on a button or panel belongs to the UI, from its press to its release.
    // Asked only on a press or a release: the answer looks through every canvas.
    auto onUI = [events] { return events && events->IsPointerOverUI(); };
    Vec2 pointer = camera ? camera->ScreenToWorldPoint(Input::mousePosition()) : Vec2{};
    if (Input::GetMouseButtonDown() && !onUI()) {
        isMove = true;
        offset = transform().position().xy() - pointer;
    }
    if (Input::GetMouseButtonUp() && !onUI()) {
        isMove = false;
        Launch();
    }
    if (isMove) MoveTo(pointer.x + offset.x);

    // A key tapped within one frame still nudges the paddle by a frame's worth.
    auto held = [](Key k) { return Input::GetKey(k) || Input::GetKeyDown(k); };
    float step = 0;
    if (held(Key::Left) || held(Key::A)) step -= 1;
    if (held(Key::Right) || held(Key::D)) step += 1;
    if (step != 0 && !isMove) MoveTo(transform().position().x + step * keySpeed * Time::deltaTime);
    if (Input::GetKeyDown(Key::Space)) Launch();
}

void PlankMove::MoveTo(float x) {
    dis = std::clamp(x, -kPlateMaxX, kPlateMaxX);
    transform().SetPosition({dis, transform().position().y, 0});
}

void PlankMove::Launch() {
    if (isPlaying) return;
    isPlaying = true;
    ShootBall();
}

void PlankMove::OnCollisionEnter(const Collision& collision) {
    GameObject& o = *collision.gameObject;
    if (o.tag != Tags::kProp || o.isDestroyed()) return;
    if (isPlaying) Convert(o);
    GameObject::Destroy(o);
}

void PlankMove::Convert(GameObject& pickup) {
    const Prop* prop = pickup.GetComponent<Prop>();
    if (!prop) return;
    const BallKind& kind = Kind(prop->prop_Type);
    Vec3 caught = InArena(pickup.transform().position());
    Vec3 at = kind.fromPaddle ? FromPaddle() : caught;
    auto shoot = [this](const std::string& name, Vec3 pos) {
        Spawn(name, pos);
        ShootBall();
    };
    switch (kind.type) {
        case Prop_Type::LongBoard:
            shoot(ballTemplate, at);
            LongBoard();
            break;
        case Prop_Type::Cracking:
            // The split leaves a normal ball where the pickup was caught.
            shoot(ballTemplate, caught);
            shoot(kind.ball, at);
            break;
        case Prop_Type::Destroy:
            // The wrecking ball has no Ball of its own, so it leaves at a random upward slant.
            Spawn(kind.ball, at);
            Detach(*currentBall);
            if (rb) {
                rb->isKinematic = false;
                rb->SetVelocity(Vec2{Random::Range(-1.0f, 1.0f), 1}.Normalized() * kind.speed);
            }
            break;
        default:
            shoot(kind.ball, at);
            break;
    }
    if (onEat) onEat();
}

void PlankMove::LongBoard() {
    const GameBtnManager* menus = GameBtnManager::Instance;
    float base = menus ? menus->scale : 1;
    DOScale(transform(), Vec3{base + kLongBoardGrowth, 1, 1}, kWidenSeconds);
    if (bc && base == 1.0f) bc->SetSize({kLongBoardWidth, kPlateSize.y});
    if (bc && base == kEasyPlateScale) bc->SetSize({kEasyLongBoardWidth, kPlateSize.y});
    Invoke("Narrow", kLongBoardSeconds, [this] { Narrow(); });
}

void PlankMove::Narrow() {
    const GameBtnManager* menus = GameBtnManager::Instance;
    float base = menus ? menus->scale : 1;
    DOScale(transform(), base, kWidenSeconds);
    if (bc) bc->SetSize({menus ? menus->bcSize : kPlateSize.x, kPlateSize.y});
}

}  // namespace bt
