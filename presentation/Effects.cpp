#include "presentation/Effects.h"

#include <array>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteTweens.h"
#include "platform/ui/UiTweens.h"
#include "presentation/Palette.h"
#include "presentation/SelfRemove.h"

namespace bt {

namespace {

constexpr float kStarBurstTime = 0.8f;
// World effects draw above the bricks, their labels and the balls.
constexpr int kSortEffect = 3;
constexpr float kBrickSize = 0.58f;  // world units, the field's bricks

// A sparkle that swells and fades behind a star as it lands on the win panel.
void StarEffect(GameObject& root) {
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSize(320, 320);
    auto& image = root.AddComponent<Image>();
    image.sprite = "sprites/ui/sparkle.svg";
    image.raycastTarget = false;
    root.transform().SetLocalScale({0.3f, 0.3f, 1});
    DOScale(root.transform(), 1.4f, kStarBurstTime).SetUpdate(true);
    DOLocalRotate(root.transform(), 90, kStarBurstTime).SetUpdate(true);
    DOFade(image, 0, kStarBurstTime).SetUpdate(true);
    root.AddComponent<SelfRemove>().lifetime = kStarBurstTime;
}

SpriteRenderer& WorldSprite(GameObject& object, const std::string& sprite, Color color,
                            float size) {
    auto& look = object.AddComponent<SpriteRenderer>();
    look.sprite = sprite;
    look.color = color;
    look.size = {size, size};
    look.sortingOrder = kSortEffect;
    return look;
}

// Real time, like SelfRemove, so an effect never outlives its own animation.
TweenHandle FadeSprite(SpriteRenderer& look, float endAlpha, float duration) {
    return DOFade(look, endAlpha, duration).SetUpdate(true);
}

// A one-shot burst: the sprite swells from `from` to `to` times its size while it fades out.
void Burst(GameObject& root, const std::string& sprite, Color color, float size, float from,
           float to, float duration) {
    SpriteRenderer& look = WorldSprite(root, sprite, color, size);
    root.transform().SetLocalScale({from, from, 1});
    DOScale(root.transform(), to, duration).SetUpdate(true);
    FadeSprite(look, 0, duration);
    root.AddComponent<SelfRemove>().lifetime = duration;
}

// Crumbs chipped off a brick that survived; the brick itself lets them sink.
void Slag(GameObject& root) {
    constexpr float kTime = 0.6f;
    constexpr std::array<Vec2, 3> kSpread{Vec2{-0.12f, 0.04f}, Vec2{0.1f, 0.08f},
                                          Vec2{0.02f, -0.1f}};
    for (Vec2 to : kSpread) {
        GameObject& crumb = GameObject::Create("crumb", &root);
        SpriteRenderer& look = WorldSprite(crumb, "", Palette::kCocoa, 0.07f);
        DOLocalMove(crumb.transform(), {to.x, to.y, 0}, kTime).SetUpdate(true);
        DOLocalRotate(crumb.transform(), 120, kTime).SetUpdate(true);
        FadeSprite(look, 0, kTime);
    }
    root.AddComponent<SelfRemove>().lifetime = kTime;
}

// A broken brick goes out in a white flash and a sparkle.
void BlockEffect(GameObject& root) {
    constexpr float kTime = 0.4f;
    Burst(root, "sprites/ui/flash.svg", Color{1, 1, 1, 0.9f}, kBrickSize, 1, 1.3f, kTime);
    GameObject& sparkle = GameObject::Create("sparkle", &root);
    SpriteRenderer& look = WorldSprite(sparkle, "sprites/ui/sparkle.svg", Color{}, 0.9f);
    look.sortingOrder = kSortEffect + 1;
    DOLocalRotate(sparkle.transform(), 90, kTime).SetUpdate(true);
    FadeSprite(look, 0, kTime);
}

// A heavy thud: a gold ring pressed flat on the brick.
void WeightEffect(GameObject& root) {
    Burst(root, "sprites/ui/flash.svg", Color::FromRgb(0xFFC83D, 0.8f), kBrickSize, 0.6f, 1.15f,
          0.35f);
}

// Sits on a brick while destroy layers last; the brick removes it.
void DestroyEffect(GameObject& root) {
    SpriteRenderer& look =
        WorldSprite(root, "sprites/ui/flash.svg", Color::FromRgb(0x2E2A3A, 0.35f), kBrickSize);
    FadeSprite(look, 0.1f, 0.5f).SetLoops(-1, LoopType::PingPong);
}

// Fire on a burning brick, flickering until the brick puts it out.
void FlameEffect(GameObject& root) {
    SpriteRenderer& look =
        WorldSprite(root, "sprites/ui/flash.svg", Color::FromRgb(0xF2545B, 0.45f), kBrickSize);
    FadeSprite(look, 0.2f, 0.25f).SetLoops(-1, LoopType::PingPong);
    GameObject& glow = GameObject::Create("glow", &root);
    WorldSprite(glow, "sprites/ui/sparkle.svg", Color::FromRgb(0xFFC83D, 0.8f), 0.4f);
    glow.transform().SetLocalPosition({0, kBrickSize * 0.3f, 0});
    DOScale(glow.transform(), 1.25f, 0.3f).SetUpdate(true).SetLoops(-1, LoopType::PingPong);
}

// The bomb's blast, drawn as wide as the circle it reaches (radius 1 world unit).
void BombEffect(GameObject& root) {
    constexpr float kReach = 2.0f;
    Burst(root, "sprites/ui/sparkle.svg", Color::FromRgb(0xF2545B), kReach, 0.2f, 1, 0.45f);
}

// Easy mode's mark on the paddle: a soft glow under the board with sparkles at both ends, pulsing
// for as long as the level lasts. Laid out in the paddle's own units (the board is 3.7 wide).
void EasyEffect(GameObject& root) {
    GameObject& glow = GameObject::Create("glow", &root);
    SpriteRenderer& halo =
        WorldSprite(glow, "sprites/ui/flash.svg", Color::FromRgb(0x7BE0A0, 0.5f), 1);
    halo.size = {5.4f, 1.1f};
    halo.sortingOrder = -1;
    FadeSprite(halo, 0.15f, 0.6f).SetLoops(-1, LoopType::PingPong);
    for (float side : {-1.0f, 1.0f}) {
        GameObject& sparkle = GameObject::Create("sparkle", &root);
        WorldSprite(sparkle, "sprites/ui/sparkle.svg", Color::FromRgb(0xFFE27A, 0.9f), 0.7f);
        sparkle.transform().SetLocalPosition({side * 2.6f, 0.15f, 0});
        DOLocalRotate(sparkle.transform(), side * 180, 1.2f).SetLoops(-1, LoopType::Incremental);
    }
}

}  // namespace

void RegisterEffectTemplates() {
    Templates::RegisterOnce("starEffect", StarEffect);
    Templates::RegisterOnce("slag", Slag);
    Templates::RegisterOnce("blockEffect", BlockEffect);
    Templates::RegisterOnce("weightEffect", WeightEffect);
    Templates::RegisterOnce("destroyEffect", DestroyEffect);
    Templates::RegisterOnce("flameEffect", FlameEffect);
    Templates::RegisterOnce("bombEffect", BombEffect);
    Templates::RegisterOnce("eff", EasyEffect);
}

}  // namespace bt
