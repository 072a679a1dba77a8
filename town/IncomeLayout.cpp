#include "town/IncomeLayout.h"

#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/misc/Animator.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/FloatUp.h"
#include "presentation/Palette.h"
#include "presentation/SceneKit.h"
#include "presentation/ZoomIn.h"
#include "town/EarningsFloat.h"
#include "town/Income.h"

namespace bt {

namespace {

// Small enough that a dozen of them drifting about cost little to draw.
constexpr Vec2 kBubbleSize{110, 110};

// Coin gold with a cocoa outline, as the coins themselves are drawn: it reads on the sky, the
// grass and the roofs alike, even as it fades.
Text& CoinLabel(GameObject& root, Vec2 size, int fontSize) {
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSize(size.x, size.y);
    auto& label = root.AddComponent<Text>();
    label.fontSize = fontSize;
    label.bold = true;
    label.color = Palette::kGold;
    auto& outline = root.AddComponent<Outline>();
    outline.effectColor = Palette::kCocoa;
    outline.effectDistance = {4, -4};
    return label;
}

// "+N" rising from a building each second.
void IncomePopUp(GameObject& root) {
    CoinLabel(root, {220, 110}, 64);
    // Drawn a little above the point it rises from, the building's foot, so that it starts clear
    // of the name plate there, which is drawn over the building.
    root.GetComponent<RectTransform>()->pivot = {0.5f, -0.6f};
    root.AddComponent<FloatUp>();
}

// A coin wrapped in a soap bubble that breathes as it drifts; a tap collects it.
void CollectBubble(GameObject& root) {
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSize(kBubbleSize.x, kBubbleSize.y);
    root.AddComponent<Image>().sprite = "sprites/town/coin_fly.svg";
    auto& drift = root.AddComponent<EarningsFloat>();
    root.AddComponent<Button>().onClick.AddListener([&drift] { drift.Income(); }, "Income");
    Image& bubble = SceneKit::AddImage("bubble", rect, "sprites/town/bubble.svg", {0.5f, 0.5f},
                                       kBubbleSize * 1.2f);
    bubble.raycastTarget = false;
    auto& breathe = bubble.gameObject().AddComponent<ZoomIn>();
    breathe.size = 1.06f;
    breathe.speed = 0.9f;
    drift.bubble = &bubble.gameObject();
}

// The coins a collected bubble paid.
void CollectedText(GameObject& root) {
    CoinLabel(root, {200, 100}, 56);
}

// The working look of a producing building: a gentle squash and stretch, for as long as it runs.
void Working(GameObject& building) {
    DOScale(building.transform(), {1.03f, 0.97f, 1}, 0.6f).SetLoops(-1, LoopType::PingPong);
}

}  // namespace

void AddIncome(RectTransform& root, const std::vector<Earner>& buildings, GameObject& coin) {
    Templates::RegisterOnce("income", IncomePopUp);
    Templates::RegisterOnce("coinImg", CollectBubble);
    Templates::RegisterOnce("incomeText", CollectedText);

    RectTransform& layer = SceneKit::Place("coinManager", root, {0.5f, 0.5f}, {0, 0});
    layer.SetAnchorsStretch();
    for (const Earner& earner : buildings) {
        GameObject* building = earner.look;
        // A building whose look already has its clips (the holder of its picture) works by them.
        auto* animator = building->GetComponent<Animator>();
        if (!animator && building->parent())
            animator = building->parent()->GetComponent<Animator>();
        if (!animator) animator = &building->AddComponent<Animator>();
        if (!animator->HasTrigger("work")) animator->AddTrigger("work", Working);
        auto& income = building->AddComponent<Income>();
        income.build = earner.build;
        income.ani = animator;
        income.coinManager = &layer.gameObject();
        income.coin = &coin;
    }
}

}  // namespace bt
