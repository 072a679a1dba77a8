/*
 * Builds the full-screen ad as a tree of UI objects and runs it through two phases, counting down
 * and then closable. The constructor creates the objects, writes the first countdown text and
 * suspends the engine; the destructor undoes this. In between, Tick is fed the time and
 * CloseTapped the pointer, and both only report back, leaving payment and removal to the caller.
 * The flags counting_ and paid_ decide what ShowCountdown writes. The raw pointers to objects
 * under the root are used only after checking that root_ is still alive.
 */
#include "platform/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ads/AdLook.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdSlot.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/LocalizedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"

namespace bt {

namespace {
constexpr double kTimeSlack = 1e-6;  // frame times are sums of float steps

// The same point serves as both anchors and pivot, so `position` is the offset between matching
// points of the two rectangles. The close button, with {1, 1} and {-30, -30}, has its top right
// corner 30 units in from the card's top right corner.
RectTransform& Place(const char* name, RectTransform& parent, Vec2 anchor, Vec2 position,
                     Vec2 size) {
    RectTransform& rt = UI::Create(name, parent);
    rt.SetAnchors(anchor, anchor);
    rt.pivot = anchor;
    rt.SetAnchoredPosition(position);
    rt.sizeDelta = size;
    return rt;
}

Image& AddImage(RectTransform& rt, const char* sprite, bool catchesTaps = false) {
    auto& image = rt.gameObject().AddComponent<Image>();
    image.sprite = sprite;
    image.raycastTarget = catchesTaps;
    return image;
}

Text& AddLabel(RectTransform& rt, int size, Color color, bool bold) {
    auto& label = rt.gameObject().AddComponent<Text>();
    label.fontSize = size;
    label.color = color;
    label.bold = bold;
    return label;
}

void Localize(Text& label, const char* key) {
    // Now as well as at Start, so the first frame under the ad already reads right.
    label.gameObject().AddComponent<LocalizedText>(key).Localize();
}
}  // namespace

// A negative `seconds` counts as zero. Build has to run before ShowCountdown, which writes nothing
// while root_ is unset.
AdOverlay::AdOverlay(std::weak_ptr<AdSlot> slot, bool rewarded, float seconds, bool paysAtEnd,
                     double shownAt)
    : slot_(std::move(slot)),
      rewarded_(rewarded),
      paysAtEnd_(paysAtEnd),
      endsAt_(shownAt + std::max(0.0f, seconds)) {
    Build();
    ShowCountdown(shownAt);
    Engine::Current().SetSuspended(true);
}

AdOverlay::~AdOverlay() {
    if (GameObject* root = root_.get()) {
        // Off at once, so the ad is gone for this frame's taps too; removed at the frame's end.
        root->SetActive(false);
        GameObject::Destroy(*root);
    }
    // Runs even if the root object is already gone, since the suspension does not depend on it.
    // The engine itself may no longer exist when the overlay is destroyed.
    if (Engine::HasCurrent()) Engine::Current().SetSuspended(false);
}

void AdOverlay::Build() {
    Canvas& canvas = UI::CreateCanvas("adOverlay", false, AdLook::kOverlayOrder);
    canvas_ = &canvas;
    GameObject& root = canvas.gameObject();
    Engine::Current().scenes().DontDestroyOnLoad(root);
    root_ = &root;
    auto& rootRect = *root.GetComponent<RectTransform>();

    // A canvas of its own that carries on beside a letterboxed frame: the ad dims the whole
    // window, not only the game's frame.
    Canvas& dim = UI::CreateCanvas("adDim", false, AdLook::kOverlayOrder - 1);
    dim.fillWindow = true;
    // As a child of the root, the dim canvas is switched off and destroyed together with it.
    dim.gameObject().SetParent(&root);
    RectTransform& backdrop =
        UI::Create("adBackdrop", *dim.gameObject().GetComponent<RectTransform>());
    backdrop.SetAnchorsStretch();
    AddImage(backdrop, "", true).color = AdLook::kBackdrop;

    RectTransform& card = Place("adCard", rootRect, {0.5f, 0.5f}, {0, 20}, {900, 1300});
    AddImage(card, AdLook::kCard, true);

    RectTransform& tag = Place("adTag", card, {0, 1}, {44, -44}, {150, 70});
    AddImage(tag, AdLook::kTag);
    RectTransform& tagText = UI::Create("adTagText", tag);
    tagText.SetAnchorsStretch();
    Localize(AddLabel(tagText, 38, AdLook::kCocoa, true), "adLabel");

    RectTransform& creative = Place("adCreative", card, {0.5f, 1}, {0, -170}, {780, 700});
    AddImage(creative, AdLook::kCreative).preserveAspect = true;

    RectTransform& creativeText = Place("adCreativeText", card, {0.5f, 1}, {0, -890}, {780, 210});
    Localize(AddLabel(creativeText, 46, AdLook::kCocoa, false), "adCreative");

    RectTransform& countdown = Place("adCountdown", card, {0.5f, 0}, {0, 60}, {780, 100});
    countdown_ = &AddLabel(countdown, 50, AdLook::kInk, true);

    RectTransform& close = Place("adClose", card, {1, 1}, {-30, -30}, {110, 110});
    AddImage(close, AdLook::kClose, true);
    // The ad reads its own taps (CloseTapped); the button serves whoever presses it by name.
    close.gameObject().AddComponent<Button>().onClick.AddListener(
        [] { AdNetwork::CloseOnScreen(); }, "Close");
    close_ = &close.gameObject();
    // Stays inactive until EndCountdown; OnClose refuses an inactive button, so the ad cannot be
    // tapped away early.
    close_->SetActive(false);
}

bool AdOverlay::Tick(double now) {
    if (!counting_) return false;
    // With endsAt_ at 15, a time of 14.9999995 already ends the countdown instead of costing one
    // more frame. EndCountdown clears counting_, so the end is reported once at most, and not at
    // all if the countdown was cut short from outside.
    if (now + kTimeSlack < endsAt_) {
        ShowCountdown(now);
        return false;
    }
    EndCountdown();
    return true;
}

void AdOverlay::EndCountdown() {
    // Cleared before ShowCountdown runs, so that the text switches from the seconds left to the
    // reward line, or to nothing if unpaid.
    counting_ = false;
    if (!root_) return;
    close_->SetActive(true);
    ShowCountdown(endsAt_);
}

bool AdOverlay::CloseTapped(const Input::State& pointer) {
    // A gesture that was under way when the ad came up closes nothing, even ending on the button.
    if (pointer.pressed) pressedClose_ = OnClose(pointer.pointer);
    if (!pointer.released) return false;
    bool tapped = pressedClose_ && OnClose(pointer.pointer);
    pressedClose_ = false;
    return tapped;
}

bool AdOverlay::OnClose(Vec2 screenPoint) const {
    if (!root_ || !close_->activeSelf()) return false;
    Graphic* hit = canvas_->Raycast(screenPoint);
    return hit && &hit->gameObject() == close_;
}

void AdOverlay::MarkPaid() {
    paid_ = true;
    // During the countdown the text stays as it is, and EndCountdown brings up the reward line
    // later. Whichever of the two comes first, the line ends up shown.
    if (!counting_) ShowCountdown(endsAt_);
}

void AdOverlay::ShowCountdown(double now) {
    if (!root_) return;
    std::string text;
    if (counting_) {
        // Rounds up, so 2.3 seconds left reads 3. The slack keeps 3.0000004 from reading 4, and
        // the minimum of 1 covers a zero-length countdown, which is drawn once before the first
        // Tick ends it.
        int left = std::max(1, static_cast<int>(std::ceil(endsAt_ - now - kTimeSlack)));
        text = LocalizationManager::Translate(rewarded_ ? "adRewardIn" : "adClosesIn") + " " +
               std::to_string(left);
    } else if (paid_) {
        text = LocalizationManager::Translate("adRewardEarned");
    }
    if (countdown_->text != text) countdown_->text = text;
}

}  // namespace bt
