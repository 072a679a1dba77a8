/*
 * Builds the sign-in panel and connects it to the SignIn component that runs it. BuildSignInPanel
 * creates that component first, because the button handlers capture it by reference, then adds the
 * day cards, the two claim buttons, the checked-in stamp and the close button. Each piece SignIn
 * later switches or recolours is handed to it as a pointer, so the layout sets the starting looks
 * and SignIn changes them afterwards. Day numbers run from 1 to kSignInDays here, while the reward
 * table and signBtn are indexed from 0.
 */
#include "town/SignInLayout.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/localization/RtlMirror.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "presentation/Palette.h"
#include "presentation/SceneKit.h"
#include "state/DataManager.h"
#include "town/SignInBtn.h"
#include "town/SignInRewards.h"

namespace bt {

namespace {

using SceneKit::AddButton;
using SceneKit::AddImage;
using SceneKit::AddLabel;

constexpr Vec2 kPanelSize{980, 1040};
constexpr Vec2 kDaySize{200, 240};
// Two day cards and the gap between them: 200 + 20 + 200, where the gap is kDayStep less a card's
// width. Change these sizes together or the second row no longer lines up with the first.
constexpr Vec2 kLastDaySize{420, 240};
constexpr float kDayStep = 220;  // centre to centre of two neighbouring days
constexpr float kFirstRowY = 170;
constexpr float kSecondRowY = -90;
constexpr float kButtonRowY = -370;
constexpr Vec2 kButtonSize{400, 160};
// A future day's caption; today's and the claimed days' colours come with their looks.
constexpr Color kFutureCaption = Palette::kSky;

const char* const kCoinIcon = "sprites/ui/coin.svg";
const char* const kStarIcon = "sprites/ui/gem_star.svg";
const char* const kPowerIcon = "sprites/ui/energy.svg";

RectTransform& RectOf(Component& c) {
    return *c.gameObject().GetComponent<RectTransform>();
}

void Outlined(Text& label, Color colour, float width) {
    auto& outline = label.gameObject().AddComponent<Outline>();
    // The vertical distance is negated, so a positive width offsets the outline to the right and
    // down.
    outline.effectColor = colour;
    outline.effectDistance = {width, -width};
}

// One reward part on a day card: its icon and, under it, the amount.
void AddRewardPart(RectTransform& card, const std::string& name, const char* icon, int amount,
                   float x, float iconSize) {
    // The icon is anchored to the card's centre and the amount to its bottom edge, so a taller
    // card moves them apart. The amount's box is 70 wider than the icon to leave room for longer
    // numbers.
    AddImage(name + "Icon", card, icon, {0.5f, 0.5f}, {iconSize, iconSize}, {x, 0});
    Text& count = AddLabel(name, card, std::to_string(amount), 40, Palette::kCocoa, {0.5f, 0},
                           {iconSize + 70, 50}, {x, 58});
    count.bold = true;
}

SignInBtn& AddDay(RectTransform& sign, const DataManager& data, int day, Vec2 offset) {
    // The last day has its own set of looks: it starts from signState[3] where the others start
    // from 0, and SignInBtn later picks 4 or 5 instead of 1 or 2.
    bool last = day == kSignInDays;
    Vec2 size = last ? kLastDaySize : kDaySize;
    // Claimable and claimed looks come from the table; before either the card is the plain one.
    Image& card = AddImage(std::to_string(day), sign, data.signState[last ? 3 : 0], {0.5f, 0.5f},
                           size, offset);
    RectTransform& rect = RectOf(card);
    auto& entry = card.gameObject().AddComponent<SignInBtn>();
    entry.img = &card;
    entry.lastDay = last;

    // The text starts empty and the last argument names its caption key. The object name counts
    // from 0 and the key from 1, so day 1 is signDayNum0 with signDay1. The box leaves 36 units of
    // the card's width free: 164 on a normal card, 384 on the wide one.
    Text& caption =
        AddLabel("signDayNum" + std::to_string(day - 1), rect, "", 44, kFutureCaption, {0.5f, 1},
                 {size.x - 36, 58}, {0, -46}, "signDay" + std::to_string(day));
    caption.bold = true;
    Outlined(caption, Palette::kCocoa, 2);
    entry.text = &caption;

    const SignInReward& reward = kSignInRewards[day - 1];
    // The last card shows all three parts side by side, whatever their amounts. An ordinary card
    // has room for one, taken in the order coin, star, power, so a new reward with two parts would
    // need a layout of its own here.
    if (last) {
        AddRewardPart(rect, "coin", kCoinIcon, reward.coin, -126, 84);
        AddRewardPart(rect, "star", kStarIcon, reward.star, 0, 84);
        AddRewardPart(rect, "power", kPowerIcon, reward.power, 126, 84);
    } else if (reward.coin) {
        AddRewardPart(rect, "coin", kCoinIcon, reward.coin, 0, 92);
    } else if (reward.star) {
        AddRewardPart(rect, "star", kStarIcon, reward.star, 0, 92);
    } else {
        AddRewardPart(rect, "power", kPowerIcon, reward.power, 0, 92);
    }

    float tickSize = last ? 108 : 100;
    Image& tick =
        AddImage("get", rect, "sprites/sign/get.svg", {0.5f, 0.5f}, {tickSize, tickSize}, {0, 0});
    // Hidden until UpdateSignBtn is called with kClaimed, which switches it on through entry.get.
    tick.gameObject().SetActive(false);
    entry.get = &tick.gameObject();
    return entry;
}

// The double-claim button: the ad badge on its left and, last, the marker shown while no ad is
// ready. It starts that way; the ads wrapper lifts the marker once an ad has loaded.
Button& AddDoubleClaim(RectTransform& sign, SignIn& signIn) {
    // The badge and the not-ready marker share this anchor and size, so the marker lies exactly
    // over the badge.
    Vec2 badgeAnchor{0.14f, 0.5f};
    Vec2 badgeSize{96, 96};
    float iconSpace = 110;
    Image& face = AddImage("doubleReceiveBtn", sign, "sprites/ui/button_orange.svg", {0.5f, 0.5f},
                           kButtonSize, {kDayStep, kButtonRowY});
    RectTransform& rect = RectOf(face);
    face.gameObject().AddComponent<RtlMirror>();
    auto& button = face.gameObject().AddComponent<Button>();
    button.onClick.AddListener([&signIn] { signIn.DoubleSignBtnOnClick(); },
                               "DoubleSignBtnOnClick");
    // The caption gives up iconSpace to the badge and moves right by half of it: its box is 400 -
    // 60 - 110 = 230 wide, shifted by 55.
    Text& caption = AddLabel("caption", rect, "", 58, Palette::kCream, {0.5f, 0.5f},
                             {kButtonSize.x - 60 - iconSpace, kButtonSize.y - 50},
                             {iconSpace / 2, 4}, "signDoubleReceive");
    caption.gameObject().AddComponent<Outline>().effectColor = Palette::kInk;
    AddImage("adBadge", rect, "sprites/ui/ad_badge.svg", badgeAnchor, badgeSize);
    Image& marker = AddImage("notReady", rect, "sprites/ui/not_ready.svg", badgeAnchor, badgeSize);
    // The marker is decoration, so it must not take presses meant for the button beneath it.
    marker.raycastTarget = false;
    button.interactable = false;
    // SignIn passes this list to the ads code, which is how the button learns that an ad is ready.
    // Left out of it, the button would keep the disabled state set above.
    signIn.btn.push_back(&button);
    return button;
}

// Stands where the claim buttons stood once today is claimed; pressing it answers with the
// check-in pulse.
GameObject& AddCheckedIn(RectTransform& sign, SignIn& signIn) {
    // Centred in the button row, where the claim buttons sit to either side. ShowClaimed hides
    // those two before it shows this one, so they do not overlap on screen.
    Image& stamp = AddImage("checkedIn", sign, "sprites/sign/checkedIn.svg", {0.5f, 0.5f},
                            {460, 150}, {0, kButtonRowY});
    stamp.gameObject().AddComponent<Button>().onClick.AddListener(
        [&signIn] { signIn.SignBtnOnClick(); }, "SignBtnOnClick");
    Text& caption = AddLabel("caption", RectOf(stamp), "", 56, Palette::kCream, {0.5f, 0.5f},
                             {300, 96}, {60, 6}, "signCheckedIn");
    Outlined(caption, Palette::kInk, 2);
    // Starts hidden; SignIn shows it when today is already claimed on entry or as soon as a claim
    // goes through.
    stamp.gameObject().SetActive(false);
    return stamp.gameObject();
}

}  // namespace

SignInLayout BuildSignInPanel(RectTransform& parent, const DataManager& data, SignIn::Town town) {
    // The component sits on an object of its own under `parent`, not under `sign`, so its active
    // state does not depend on the panel's.
    auto& signIn = UI::Create("SignIn", parent).gameObject().AddComponent<SignIn>();
    signIn.town = std::move(town);

    RectTransform& sign = SceneKit::AddPanel("sign", parent, "signTitle", kPanelSize);
    SignInLayout panel{sign, signIn, {}};
    sign.gameObject().AddComponent<RtlMirror>();
    for (int day = 1; day <= kSignInDays; ++day) {
        // Days 1 to 4 fill the upper row and 5 to 7 the lower. Subtracting 1.5 centres four
        // columns on the panel: day 1 is at x = -330 and day 4 at 330. Day 7 is in column 2 at 110
        // and moves by half a step to 220, so the wide card covers 10 to 430 and ends level with
        // day 4.
        int row = day <= 4 ? 0 : 1;
        int column = row == 0 ? day - 1 : day - 5;
        Vec2 offset{(column - 1.5f) * kDayStep, row == 0 ? kFirstRowY : kSecondRowY};
        // The wide last day takes the place of two.
        if (day == kSignInDays) offset.x += kDayStep / 2;
        SignInBtn& entry = AddDay(sign, data, day, offset);
        // Entries must be added in day order, because SignIn::UpdateSignBtn takes position i as
        // day i + 1.
        signIn.signBtn.push_back(&entry);
        panel.signDayNum.push_back(entry.text);
    }

    // The plain claim sits one kDayStep left of centre and the doubled one the same distance
    // right; at 400 wide, that leaves 40 between them.
    Button& receive =
        AddButton("receiveBtn", sign, "sprites/ui/button_green.svg", "signReceive", {0.5f, 0.5f},
                  kButtonSize, [&signIn] { signIn.SignBtnOnClick(); }, {-kDayStep, kButtonRowY});
    signIn.receiveBtn = &receive.gameObject();
    signIn.doubleReceiveBtn = &AddDoubleClaim(sign, signIn).gameObject();
    signIn.checkedIn = &AddCheckedIn(sign, signIn);
    // Closing calls the town directly and claims nothing, so today's reward can still be claimed.
    AddButton("SignClose", sign, "sprites/ui/button_close.svg", "", {1, 1}, {110, 110},
              [&signIn] { signIn.town.signClose(); }, {-40, -40});
    return panel;
}

}  // namespace bt
