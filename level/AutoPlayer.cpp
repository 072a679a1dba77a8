#include "level/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "level/Ball.h"
#include "level/GameBtnManager.h"
#include "level/LevelState.h"
#include "level/Prop.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"

namespace bt {

namespace {
constexpr float kWall = 2.8f;  // the side walls' inner faces, world units
constexpr float kBallRadius = 0.15f;
constexpr int kSettleFrames = 30;  // half a second for the opening panels to appear

// Where something at x moving by vx reaches after `seconds`, bouncing between the side walls.
float Fold(float x, float vx, float seconds) {
    float lo = -kWall + kBallRadius;
    float span = 2 * (kWall - kBallRadius);
    float p = std::fmod(x + vx * seconds - lo, 2 * span);
    if (p < 0) p += 2 * span;
    return lo + (p <= span ? p : 2 * span - p);
}

bool Showing(const GameObject* panel) {
    return panel && panel->activeInHierarchy();
}
}  // namespace

AutoPlayer& AutoPlayer::Create() {
    GameObject& o = GameObject::Create("AutoPlayer");
    Engine::Current().scenes().DontDestroyOnLoad(o);
    return o.AddComponent<AutoPlayer>();
}

void AutoPlayer::Touch(Vec2 world) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    Vec2 screen = camera->WorldToScreenPoint(world);
    Input::Inject(fingerDown_ ? Input::Injected::PointerMove : Input::Injected::PointerDown,
                  screen);
    fingerDown_ = true;
}

std::optional<float> AutoPlayer::Target(float paddleY) {
    float best = std::numeric_limits<float>::max();
    std::optional<float> x;
    for (Ball* ball : FindObjectsOfType<Ball>()) {
        auto* body = ball->gameObject().GetComponent<Rigidbody2D>();
        if (!body) continue;
        Vec2 v = body->velocity();
        Vec3 p = ball->transform().position();
        if (v.y >= 0 || p.y < paddleY) continue;
        float seconds = (p.y - paddleY) / -v.y;
        if (seconds < best) {
            best = seconds;
            x = Fold(p.x, v.x, seconds);
        }
    }
    // A pickup is worth a detour when it lands well before the next ball does.
    for (Prop* prop : FindObjectsOfType<Prop>()) {
        auto* body = prop->gameObject().GetComponent<Rigidbody2D>();
        Vec3 p = prop->transform().position();
        if (!body || body->velocity().y >= 0 || p.y < paddleY) continue;
        float seconds = (p.y - paddleY) / -body->velocity().y;
        if (seconds + 0.6f < best) {
            best = seconds;
            x = p.x;
        }
    }
    return x;
}

void AutoPlayer::Update() {
    LevelState* level = LevelState::Instance;
    GameBtnManager* menus = GameBtnManager::Instance;
    if (!level || !menus || !menus->plate) return;
    if (level_.get() != level) {
        level_ = level;
        launched_ = fingerDown_ = false;
        settleFrames_ = kSettleFrames;
    }
    if (settleFrames_ > 0) {
        --settleFrames_;
        return;
    }
    if (level->gameOver()) {
        if (fingerDown_) Input::Inject(Input::Injected::PointerUp, Input::mousePosition());
        fingerDown_ = false;
        return;
    }
    if (Showing(menus->explanation)) {
        menus->ExplanationClose();
        settleFrames_ = kSettleFrames;
        return;
    }
    if (Showing(menus->easy)) {
        menus->EasyClose();
        settleFrames_ = kSettleFrames;
        return;
    }
    Vec3 paddle = menus->plate->transform().position();
    if (!launched_) {
        // A tap on the paddle: the first release launches the ball.
        if (!fingerDown_) {
            Touch(paddle.xy());
        } else {
            Input::Inject(Input::Injected::PointerUp, Input::mousePosition());
            fingerDown_ = false;
            launched_ = true;
        }
        return;
    }
    // The finger goes down on the paddle itself, so the drag has no grab offset, then slides.
    float x = fingerDown_ ? Target(paddle.y).value_or(paddle.x) : paddle.x;
    Touch({std::clamp(x, -kWall, kWall), paddle.y});
}

}  // namespace bt
