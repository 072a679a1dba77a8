/*
 * Builds the banner's canvas and keeps its strip sized to the screen. Create makes a root that
 * survives scene loads, puts the component on it and hangs under it a strip with a rule, an icon,
 * a text and a tag. These are anchored by fractions of the strip, so Fit, run at the end of Create
 * and again on each Update, has only the strip's height to change.
 */
#include "platform/ads/AdBannerStrip.h"

#include <algorithm>

#include "platform/ads/AdLook.h"
#include "platform/ads/BannerView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/localization/LocalizedText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"

namespace bt {

namespace {
constexpr float kRule = 4;  // the gold line between the game and the strip, canvas units

Text& AddLabel(RectTransform& rt, const char* key, int size, bool bold) {
    auto& label = rt.gameObject().AddComponent<Text>();
    label.fontSize = size;
    label.bold = bold;
    label.color = AdLook::kCocoa;
    rt.gameObject().AddComponent<LocalizedText>(key).Localize();
    return label;
}

// A box inside the strip, by the fraction of its height: the strip's height changes with the
// screen, so its contents are laid out in proportion.
RectTransform& Inset(const char* name, RectTransform& strip, float left, float right,
                     float margin) {
    RectTransform& rt = UI::Create(name, strip);
    rt.SetAnchors({left, margin}, {right, 1 - margin});
    rt.sizeDelta = {0, 0};
    return rt;
}
}  // namespace

AdBannerStrip& AdBannerStrip::Create(AdPosition position) {
    Canvas& canvas = UI::CreateCanvas("adBanner", false, AdLook::kBannerOrder);
    GameObject& root = canvas.gameObject();
    Engine::Current().scenes().DontDestroyOnLoad(root);
    auto& banner = root.AddComponent<AdBannerStrip>();

    // Anchors and pivot share this value, so the strip grows inward from its screen edge: upward
    // from 0 at the bottom, downward from 1 at the top.
    float edge = position == AdPosition::Bottom ? 0.0f : 1.0f;
    RectTransform& strip = UI::Create("adBannerStrip", *root.GetComponent<RectTransform>());
    strip.SetAnchors({0, edge}, {1, edge});
    strip.pivot = {0.5f, edge};
    auto& back = strip.gameObject().AddComponent<Image>();
    back.color = AdLook::kCream;
    banner.strip_ = &strip;

    RectTransform& rule = UI::Create("adBannerRule", strip);
    // The rule lies on the side facing the game: for a bottom banner edge is 0, so it sits at 1,
    // the strip's top, with half its thickness on either side.
    rule.SetAnchors({0, 1 - edge}, {1, 1 - edge});
    rule.pivot = {0.5f, 0.5f};
    rule.sizeDelta = {0, kRule};
    auto& line = rule.gameObject().AddComponent<Image>();
    line.color = AdLook::kGold;
    line.raycastTarget = false;

    RectTransform& icon = Inset("adBannerIcon", strip, 0.02f, 0.12f, 0.12f);
    auto& art = icon.gameObject().AddComponent<Image>();
    art.sprite = AdLook::kBannerIcon;
    art.preserveAspect = true;
    art.raycastTarget = false;

    RectTransform& text = Inset("adBannerText", strip, 0.14f, 0.84f, 0.1f);
    Text& label = AddLabel(text, "adBanner", 40, false);
    label.bestFit = true;
    label.minSize = 16;
    label.maxSize = 40;
    label.wrap = false;
    label.alignment = TextAlign::MiddleLeft;

    RectTransform& tag = Inset("adBannerTag", strip, 0.86f, 0.98f, 0.22f);
    auto& pill = tag.gameObject().AddComponent<Image>();
    pill.sprite = AdLook::kTag;
    pill.raycastTarget = false;
    RectTransform& tagText = UI::Create("adBannerTagText", tag);
    tagText.SetAnchorsStretch();
    Text& tagLabel = AddLabel(tagText, "adLabel", 28, true);
    tagLabel.bestFit = true;
    tagLabel.minSize = 12;
    tagLabel.maxSize = 28;

    banner.Fit();
    return banner;
}

void AdBannerStrip::Update() {
    Fit();
}

void AdBannerStrip::Fit() {
    Vec2 canvas = Canvas::CanvasSize();
    // The smaller share wins: a 1080 by 1920 canvas gives min(86.4, 115.2) = 86.4, while 1920 by
    // 1080 gives min(153.6, 64.8) = 64.8.
    float height = std::min(kHeightShare * canvas.x, kMaxHeightShare * canvas.y);
    if (strip_->sizeDelta.y != height) strip_->sizeDelta = {0, height};
}

}  // namespace bt
