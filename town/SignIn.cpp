/*
 * Keeps the state of the daily sign-in and pays its rewards. Start loads the saved count and last
 * claim, then either shows today as claimed, or restarts a broken or finished cycle where needed
 * and opens the panel after a short delay. The plain button and the doubling ad both lead to
 * Claim, which pays through Wallet, saves the new count and moment, and closes the panel. signNum
 * does double duty as the number of claimed days and the zero-based index of the next one, and
 * together with isSameDay it decides how the day entries look.
 */
#include "town/SignIn.h"

#include <cstdlib>

#include "ads/AdMiddleware.h"
#include "ads/AdsWrapper.h"
#include "platform/clock/Clock.h"
#include "platform/clock/Culture.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefTransaction.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"
#include "presentation/AudioManager.h"
#include "state/Wallet.h"
#include "town/SignInBtn.h"
#include "town/SignInRewards.h"

namespace bt {

namespace {
constexpr std::string_view kSignNum = "signNum";
constexpr std::string_view kSignData = "signData";
constexpr float kCheckInScale = 1.2f;
constexpr float kCheckInTime = 0.3f;
constexpr float kOpenDelay = 0.3f;  // seconds after entering the town before the panel opens
}  // namespace

void SignIn::Awake() {
    InstanceSlot::Awake();
    adRegistration_ = AdRegistration(*this, &SignIn::btn,
                                     {{AdType::SignDouble, &SignIn::DoubleSignBtnOnClickAd}});
}

void SignIn::Start() {
    Weak<GameObject> carrier(&gameObject());
    // The pulse is built once and left paused. SetAutoKill(false) keeps it after it completes, so
    // each press on the marker can Restart it.
    isSign = DOScale(checkedIn->transform(), kCheckInScale, kCheckInTime)
                 .SetLoops(2, LoopType::Restart)
                 .SetUpdate(true)
                 .SetAutoKill(false)
                 .OnComplete([carrier] {
                     if (GameObject* o = carrier.get()) DOScale(o->transform(), 1, kCheckInTime);
                 })
                 .Pause();
    if (AdsWrapper* ads = AdsWrapper::_adsWrapper; ads && ads->AdIsLoaded())
        ads->RefreshButtons(btn);

    // Read once per visit: the same value decides below whether today is claimed and is what Claim
    // later saves.
    today = Clock::Current().Now();
    signNum = GetSignNum();
    // A claim saved under another device language still reads; only a text no culture reads
    // counts as no claim.
    signData = Culture::ParseSaved(GetSignData()).value_or(DateTime{});
    // Returning here also puts off the reset, so after day 7 is claimed all seven ticks stay until
    // another day.
    if (IsSameDay(signData, today)) {
        isSameDay = true;
        ShowClaimed();
        return;
    }
    // Clea compares `today` with signData, so both must be set first. With no saved claim the
    // default date lies far back, which takes this path too.
    if (Clea()) {
        PrefTransaction reset;
        PlayerPrefs::DeleteKey(kSignNum);
        PlayerPrefs::DeleteKey(kSignData);
    }
    signNum = GetSignNum();
    UpdateSignBtn();
    Invoke("ShowSign", kOpenDelay, [this] { ShowSign(); });
}

int SignIn::GetSignNum() {
    return PlayerPrefs::GetInt(kSignNum, 0);
}

std::string SignIn::GetSignData() {
    if (PlayerPrefs::HasKey(kSignData)) return PlayerPrefs::GetString(kSignData);
    return Culture::Stamp(DateTime{});
}

void SignIn::SetSignNum(int num) {
    PlayerPrefs::SetInt(kSignNum, num);
}

void SignIn::SetSignData(const DateTime& dateTime) {
    PlayerPrefs::SetString(kSignData, Culture::Stamp(dateTime));
}

bool SignIn::IsSameDay(const DateTime& t1, const DateTime& t2) {
    // Calendar fields are compared, not elapsed time: 23:59 and 00:01 are two minutes apart yet
    // count as different days.
    return t1.year == t2.year && t1.month == t2.month && t1.day == t2.day;
}

bool SignIn::Clea() {
    signNum = GetSignNum();
    // Whole days on the wall clock, as the player counts them.
    int64_t days = std::llabs(today.LocalTicks() - signData.LocalTicks()) / DateTime::kTicksPerDay;
    // Division drops part days: 47 hours after the last claim gives 1 and the cycle goes on, 48
    // hours gives 2 and it restarts. The absolute value applies the same limit to a clock set
    // back.
    return signNum > kSignInDays - 1 || days > 1;
}

void SignIn::UpdateSignBtn() {
    for (int i = 0; i < static_cast<int>(signBtn.size()); ++i) {
        // With signNum 3, entries 0 to 2 are claimed and entry 3 is claimable unless today is
        // done. Later entries are left as they are.
        if (i < signNum)
            signBtn[i]->UpdateSignBtn(SignInBtn::kClaimed);
        else if (i == signNum && !isSameDay)
            signBtn[i]->UpdateSignBtn(SignInBtn::kClaimable);
    }
}

void SignIn::ShowSign() {
    town.signOpen();
}

void SignIn::ShowClaimed() {
    receiveBtn->SetActive(false);
    doubleReceiveBtn->SetActive(false);
    checkedIn->SetActive(true);
    UpdateSignBtn();
}

void SignIn::Power(int num) {
    Wallet::Add(Balance::Power, num);
    town.power.flyIn();
}

void SignIn::Coin(int num) {
    Wallet::Add(Balance::Coin, num);
    town.coin.flyIn();
}

void SignIn::Star(int num) {
    Wallet::Add(Balance::Star, num);
    town.star.flyIn();
}

// A zero part is skipped, so its counter gets no fly-in.
void SignIn::Pay(const SignInReward& reward) {
    if (reward.coin) Coin(reward.coin);
    if (reward.star) Star(reward.star);
    if (reward.power) Power(reward.power);
}

void SignIn::SignBtnOnClick() {
    // The claim button and the marker share this handler; the flag tells a claim from a replay of
    // the pulse.
    if (isSameDay) {
        AudioManager::Instance->PlaySound("click");
        isSign.Restart();
        return;
    }
    Claim(false);
}

void SignIn::DoubleSignBtnOnClick() {
    if (AdMiddleware::_adMiddleware) AdMiddleware::_adMiddleware->ShowRewardAd(AdType::SignDouble);
}

void SignIn::DoubleSignBtnOnClickAd() {
    Claim(true);
}

void SignIn::Claim(bool doubled) {
    PrefTransaction claim;
    AudioManager::Instance->PlaySound("get");
    // The old count is the reward index: with two days claimed, day is 2, the third reward is paid
    // and 3 is saved. An index outside the table pays nothing.
    int day = signNum;
    signNum = day + 1;
    if (day >= 0 && day < kSignInDays) {
        const SignInReward& reward = kSignInRewards[day];
        Pay(doubled ? reward.Doubled() : reward);
    }
    signData = today;
    SetSignNum(signNum);
    SetSignData(today);
    // Must be set before ShowClaimed, whose refresh would otherwise mark the next day as claimable
    // right away.
    isSameDay = true;
    ShowClaimed();
    town.signClose();
}

}  // namespace bt
