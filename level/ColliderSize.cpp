#include "level/ColliderSize.h"

#include <algorithm>
#include <optional>

#include "level/Ball.h"
#include "level/BallBounce.h"
#include "level/LevelState.h"
#include "level/Prop.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider.h"
#include "platform/render/Screen.h"
#include "presentation/AudioManager.h"

namespace bt {

namespace {
constexpr Vec2 kReference{1080, 1920};
}

// One side comes out at its reference length and the other at least as long: 1080x2400 stays as it
// is, 2160x1920 too, and 540x960 becomes 1080x1920.
Vec2 ColliderSize::ScreenRect(Vec2 screen) {
    float scale = std::min(screen.x / kReference.x, screen.y / kReference.y);
    return {screen.x / scale, screen.y / scale};
}

void ColliderSize::Start() {
    Fit();
    if (plate) plate->SetActive(true);
}

void ColliderSize::Update() {
    if (ScreenRect({Screen::width(), Screen::height()}) != rt) Fit();
}

void ColliderSize::Fit() {
    // A minimised window has no size to stand walls around; they wait for the next real one.
    if (Screen::width() <= 0 || Screen::height() <= 0) return;
    rt = ScreenRect({Screen::width(), Screen::height()});
    float w = rt.x;
    float h = rt.y;
    float unit = worldWidth / w;  // world units per canvas unit
    transform().SetLocalScale({unit, unit, 1});
    // The wall's lower edge lies 270 units below the screen top: at h = 1920 that is y = 690,
    // about 3.58 world units.
    one->SetOffset({0, h / 2 - 170});
    one->SetSize({w, 200});
    two->SetOffset({w / 2 + 100, 0});
    two->SetSize({200, h});
    three->SetOffset({-(w / 2 + 100), 0});
    three->SetSize({200, h});
    four->SetOffset({0, -(h / 2 + 40)});
    four->SetSize({2000, 200});
}

void ColliderSize::LateUpdate() {
    // A ball struck hard by the paddle's side can cross the lose area between two steps without
    // ever overlapping it; one found below its top edge has fallen out all the same.
    float loseTop = transform().position().y +
                    (four->offset().y + four->size().y / 2) * transform().lossyScale().y;
    for (BallBounce* ball : FindObjectsOfType<BallBounce>()) {
        GameObject& o = ball->gameObject();
        auto* shape = o.GetComponent<Collider>();
        if (!o.isDestroyed() && shape && o.transform().position().y < loseTop)
            OnTriggerEnter(*shape);
    }
}

void ColliderSize::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    std::optional<Prop_Type> kind = Ball::KindOf(o);
    if (kind == Prop_Type::Flame) LevelState::Instance->SetFlame(false);
    // o is still read below, and IsLastBall still counts it, so this relies on the removal being
    // deferred.
    GameObject::Destroy(o);
    if (!o.GetComponent<Prop>()) {
        if (kind != Prop_Type::Destroy) Lose();
    } else if (o.GetComponent<Ball>()) {
        Lose();
    }
}

bool ColliderSize::IsLastBall() const {
    return FindObjectsOfType<Ball>().size() == 1;
}

void ColliderSize::Lose() {
    if (!IsLastBall() || !LevelState::Instance->ReportLoss()) return;
    AudioManager::Instance->PlaySound("lose");
}

}  // namespace bt
