#include "town/EarningsFloat.h"

#include <algorithm>
#include <string>

#include "ads/AdMiddleware.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "presentation/AudioManager.h"
#include "state/Wallet.h"
#include "town/CanvasPoint.h"

namespace bt {

namespace {
constexpr int kLeastCoins = 5;
constexpr int kMostCoins = 50;
// A rich bubble now and then brings an interstitial: 40 coins or more, then four chances in ten.
constexpr int kAdFromCoins = 40;
// The draw runs from 0 to 9, so 6, 7, 8 and 9 pass.
constexpr int kAdFromDraw = 6;
constexpr float kFlyTime = 1;
constexpr float kFadeTime = 1.5f;
}  // namespace

void EarningsFloat::Start() {
    DrawTarget(Bounds());
}

void EarningsFloat::Update() {
    if (!isIncome) RandomMoveFlower();
}

EarningsFloat::Area EarningsFloat::OnScreen() const {
    // Half the bubble in canvas units, so it never pokes out of the frame.
    const RectTransform& rect = *gameObject().GetComponent<RectTransform>();
    Vec2 half = rect.rect().size() * 0.5f;
    RectI frame = Screen::frame();
    Vec2 topLeft =
        Canvas::ScreenToCanvas({static_cast<float>(frame.x), static_cast<float>(frame.y)});
    Vec2 bottomRight = Canvas::ScreenToCanvas(
        {static_cast<float>(frame.x + frame.w), static_cast<float>(frame.y + frame.h)});
    // Canvas y runs upwards, so the frame's top left need not hold the smaller y; min and max put
    // the corners in order before the margin is taken off. A width from 0 to 1080 with a half size
    // of 100 leaves 100 to 980.
    Vec2 lo{std::min(topLeft.x, bottomRight.x) + half.x,
            std::min(topLeft.y, bottomRight.y) + half.y};
    Vec2 hi{std::max(topLeft.x, bottomRight.x) - half.x,
            std::max(topLeft.y, bottomRight.y) - half.y};
    // A frame smaller than the bubble leaves it one place: the middle.
    if (lo.x > hi.x) lo.x = hi.x = (lo.x + hi.x) / 2;
    if (lo.y > hi.y) lo.y = hi.y = (lo.y + hi.y) / 2;
    const GameObject& self = gameObject();
    return {AnchoredPositionAt(self, lo), AnchoredPositionAt(self, hi)};
}

const EarningsFloat::Area& EarningsFloat::Bounds() {
    RectI frame = Screen::frame();
    // Compared on each call, because the frame can change while the bubble is drifting.
    if (frame.x != frame_.x || frame.y != frame_.y || frame.w != frame_.w || frame.h != frame_.h) {
        frame_ = frame;
        area_ = OnScreen();
        // The target drawn for the old frame may lie outside the new one.
        targetPosition.x = std::clamp(targetPosition.x, area_.min.x, area_.max.x);
        targetPosition.y = std::clamp(targetPosition.y, area_.min.y, area_.max.y);
    }
    return area_;
}

void EarningsFloat::DrawTarget(const Area& area) {
    targetPosition = {Random::Range(area.min.x, area.max.x), Random::Range(area.min.y, area.max.y),
                      0};
}

void EarningsFloat::RandomMoveFlower() {
    const Area& area = Bounds();
    Transform& t = transform();
    Vec3 at = t.localPosition();
    Vec2 toTarget = targetPosition.xy() - at.xy();
    float step = speed * Time::deltaTime;
    // A target within one step is landed on exactly, so the bubble cannot overshoot and swing
    // around it. This also keeps a zero distance away from Normalized below.
    if (toTarget.Length() <= step) {
        t.SetLocalPosition(targetPosition);
        // Arrived: drift on to somewhere else rather than stand still.
        DrawTarget(area);
    } else {
        Vec2 next = at.xy() + toTarget.Normalized() * step;
        t.SetLocalPosition({next.x, next.y, 0});
    }
}

void EarningsFloat::Income() {
    // One bubble pays once, however many taps reach it on its way out.
    if (isIncome) return;
    AudioManager::Instance->PlaySound("bubble");
    isIncome = true;
    bubble->SetActive(false);

    GameObject& self = gameObject();
    GameObject& shown = Templates::Instantiate(incomeText, {}, self.parent());
    shown.transform().SetLocalPosition(transform().localPosition());

    int coins = Random::Range(kLeastCoins, kMostCoins);
    AdMiddleware* ads = AdMiddleware::_adMiddleware;
    if (coins >= kAdFromCoins && Random::Range(0, 9) >= kAdFromDraw && ads && ads->AdIsLoaded())
        ads->ShowInterstitialAd();

    Wallet::Add(Balance::Coin, coins);

    Text& label = *shown.GetComponentInChildren<Text>();
    label.text = "+" + std::to_string(coins);
    DOFade(label, 0, kFadeTime).SetEase(Ease::Linear);

    Vec2 to =
        coin ? AnchoredPositionAt(self, CanvasPointOf(*coin)) : transform().localPosition().xy();
    DOLocalMove(transform(), {to.x, to.y, 0}, kFlyTime)
        .SetEase(Ease::Linear)
        .OnComplete([&self, shown = Weak<GameObject>(&shown)] {
            if (GameObject* text = shown.get()) GameObject::Destroy(*text);
            GameObject::Destroy(self);
        });
    DOScale(transform(), 0, kFadeTime).SetEase(Ease::Linear);
}

}  // namespace bt
