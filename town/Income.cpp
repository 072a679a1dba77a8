#include "town/Income.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/misc/Animator.h"
#include "platform/tween/TransformTweens.h"
#include "presentation/AudioManager.h"
#include "presentation/FloatUp.h"
#include "state/DataManager.h"
#include "state/Production.h"
#include "town/CanvasPoint.h"
#include "town/EarningsFloat.h"

namespace bt {

namespace {
constexpr float kPopUpPeriod = 1;
constexpr int kLeastBubbleWait = 10;
constexpr int kMostBubbleWait = 20;
constexpr float kBubbleGrowTime = 1;
constexpr float kPopUpFrom = 100;  // canvas units above the building's centre: its roof
// Fifty steps of 0.02 s add up to a hair under a second in floats; without the slack a pop-up
// would come every 51 steps and a building would pay a tenth short of its income.
constexpr float kStepSlack = 1e-4f;

bool Reached(float clock, float period) {
    return clock >= period - kStepSlack;
}
}  // namespace

void Income::Awake() {
    times = Random::Range(kLeastBubbleWait, kMostBubbleWait);
    if (!IsProducing(build)) return;
    if (ani) ani->SetTrigger("work");
    ProductionFlag(*DataManager::Instance, build) = true;
}

void Income::FixedUpdate() {
    time += Time::fixedDeltaTime;
    timer += Time::fixedDeltaTime;
    if (Reached(time, kPopUpPeriod)) {
        time = 0;
        PopUp();
    }
    if (Reached(timer, static_cast<float>(times))) {
        AudioManager::Instance->PlaySound("show");
        timer = 0;
        times = Random::Range(kLeastBubbleWait, kMostBubbleWait);
        ReleaseBubble();
    }
}

void Income::PopUp() {
    GameObject& popUp = Templates::Instantiate(income, {}, &gameObject());
    popUp.transform().SetLocalPosition({0, kPopUpFrom, 0});
    popUp.GetComponent<FloatUp>()->payer = build;
}

void Income::ReleaseBubble() {
    std::erase_if(bubbles_, [](const Weak<EarningsFloat>& b) { return !b || b->isIncome; });
    // Left untapped for long, the oldest bubble makes room: the screen never fills up.
    if (bubbles_.size() >= kMostBubbles) {
        GameObject::Destroy(bubbles_.front()->gameObject());
        bubbles_.erase(bubbles_.begin());
    }
    GameObject& bubble = Templates::Instantiate(coinImg, {}, coinManager);
    Transform& t = bubble.transform();
    Vec2 at = AnchoredPositionAt(bubble, CanvasPointOf(gameObject()));
    t.SetLocalPosition({at.x, at.y, 0});
    t.SetLocalScale({0, 0, 0});
    DOScale(t, 1, kBubbleGrowTime).SetEase(Ease::Linear);
    auto& drift = *bubble.GetComponent<EarningsFloat>();
    drift.coin = coin;
    bubbles_.emplace_back(&drift);
}

}  // namespace bt
