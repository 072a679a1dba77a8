#include "level/BuiltInPlayer.h"

#include <algorithm>

#include "level/AutoPlayer.h"
#include "level/GameBtnManager.h"
#include "level/LevelState.h"
#include "level/PersonPlayer.h"
#include "level/PlankMove.h"
#include "level/WallFold.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace bt {

namespace {
constexpr int kSettleFrames = 30;  // half a second for the opening panels to appear

bool Showing(const GameObject* panel) {
    return panel && panel->activeInHierarchy();
}
}  // namespace

void BuiltInPlayer::KeepAcrossScenes(GameObject& o) {
    Engine::Current().scenes().DontDestroyOnLoad(o);
}

void BuiltInPlayer::Touch(Vec2 world) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    Vec2 screen = camera->WorldToScreenPoint(world);
    Input::Inject(fingerDown_ ? Input::Injected::PointerMove : Input::Injected::PointerDown,
                  screen);
    fingerDown_ = true;
}

void BuiltInPlayer::Update() {
    LevelState* level = LevelState::Instance;
    GameBtnManager* menus = GameBtnManager::Instance;
    if (!level || !menus || !menus->plate) return;
    if (level_.get() != level) {
        level_ = level;
        // Taking over a level already in play, the player picks up the paddle at once; a wait
        // for the opening panels would let the ball in flight drop.
        const PlankMove* paddle = PlankMove::Instance;
        launched_ = paddle && paddle->isPlaying;
        fingerDown_ = false;
        settleFrames_ = launched_ ? 0 : kSettleFrames;
        Restart();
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
    float x = fingerDown_ ? Aim(paddle) : paddle.x;
    Touch({std::clamp(x, -kArenaWall, kArenaWall), paddle.y});
}

BuiltInPlayer& CreatePlayer(PlayerKind kind, uint64_t seed) {
    if (kind == PlayerKind::Person) return PersonPlayer::Create(seed);
    return AutoPlayer::Create();
}

}  // namespace bt
