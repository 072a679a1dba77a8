/*
 * Turns the laid-out children of a skin shop into working entries and carries a press through to a
 * saved unlock. Start fills parallel lists from the children, paints the prices and draws the
 * states read from the shop's SkinShop. A press goes through Press, which remembers the entry; a
 * purchase, a completed run of ads and a Use press then all end in PutInUse, which saves the
 * states and redraws from them. Ad takes its entry from pressed_, because the reward callback
 * carries no number. Entry numbers count from 1, while list positions, skins and the value under
 * skinKey count from 0.
 */
#include "town/ShopSkins.h"

#include <string>

#include "ads/AdMiddleware.h"
#include "ads/AdsWrapper.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefTransaction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "presentation/AudioManager.h"
#include "state/DataManager.h"
#include "state/PrefKeys.h"
#include "state/Wallet.h"

namespace bt {

namespace {

// Entry children, by position.
constexpr size_t kUnlock = 0;
constexpr size_t kUse = 1;
constexpr size_t kUsing = 2;
constexpr size_t kPriceIcon = 3;
constexpr size_t kPrice = 4;

constexpr int kByAds = SkinShop::kByAds;
constexpr int kByCoins = SkinShop::kByCoins;
constexpr int kByStars = SkinShop::kByStars;
// Shared by the progress label and the check in Ad, so the text and the unlock use the same
// target.
constexpr int kAdsToUnlock = 3;

constexpr Color kShort{1, 0, 0, 1};
constexpr Color kEnough{1, 1, 1, 1};

std::string AdProgress(int watched) {
    return std::to_string(watched) + "/" + std::to_string(kAdsToUnlock);
}

template <class T>
T* ChildComponent(GameObject& entry, size_t index) {
    return entry.child(index).GetComponent<T>();
}

}  // namespace

// config_.skins is a pointer to member, so the same code works on whichever SkinShop of the data
// holder the config names.
SkinShop& ShopSkins::skins() const {
    return DataManager::Instance->*config_.skins;
}

void ShopSkins::Awake() {
    adRegistration_ = AdRegistration(*this, &ShopSkins::btn, {{config_.adType, &ShopSkins::Ad}});
}

void ShopSkins::Start() {
    // The five lists grow together, one push each per child, so position i means the same entry in
    // all of them.
    for (size_t i = 0; i < content->childCount(); ++i) {
        GameObject& entry = content->child(i);
        buttonList.push_back(&entry);
        textList.push_back(ChildComponent<Text>(entry, kPrice));
        btnList.push_back(ChildComponent<Button>(entry, kUnlock));
        imageList.push_back(ChildComponent<Image>(entry, kPriceIcon));
        outList.push_back(ChildComponent<Outline>(entry, kPrice));
    }
    SkinShop& shop = skins();
    for (size_t i = 0; i < textList.size(); ++i) ShowPrice(i, shop.unlockWay[i]);
    // UpdateShopUi writes data[k] for each entry, so the table must have its full size before that
    // call.
    shop.data.assign(buttonList.size(), 0);
    // Skin 0 is saved as unlocked before the first refresh reads the states.
    shop.SaveUnlock(0);
    UpdateShopUi();
    // The ad skins' buttons keep their laid-out look (not ready) until an ad is there.
    if (AdMiddleware::_adMiddleware && AdMiddleware::_adMiddleware->AdIsLoaded())
        AdsWrapper::_adsWrapper->RefreshButtons(btn);
}

// `way` doubles as the index of the price icon in plateImg, so unknown values leave before it is
// used. Star entries get their affordability look at once; coin entries get theirs from
// FixedUpdate.
void ShopSkins::ShowPrice(size_t index, int way) {
    if (way != kByAds && way != kByCoins && way != kByStars) return;
    const DataManager& data = *DataManager::Instance;
    Image& icon = *imageList[index];
    icon.sprite = data.plateImg[static_cast<size_t>(way)];
    icon.SetNativeSize();
    if (way == kByAds) {
        int watched =
            PlayerPrefs::GetInt(IndexedKey(config_.adKey, static_cast<int>(index) + 1), 0);
        // The saved counter is numbered like the button: index 4 reads adKey + 5, the key Ad
        // writes for entry 5. One ad watched shows as "1/3".
        textList[index]->text = AdProgress(watched);
        return;
    }
    textList[index]->text = std::to_string(skins().price[index]);
    if (way == kByStars) ApplyAffordability(index, data.ReadStarData());
}

void ShopSkins::ApplyAffordability(size_t index, int balance) {
    // An exact balance is enough: at price 50, a balance of 50 enables the button and 49 turns the
    // price red.
    bool enough = balance >= skins().price[index];
    btnList[index]->interactable = enough;
    textList[index]->color = enough ? kEnough : kShort;
    outList[index]->SetEnabled(enough);
}

// Polling the balances picks up coins or stars gained or spent elsewhere without a notification.
// Ad entries are passed over, since their buttons follow the ad, not a balance.
void ShopSkins::FixedUpdate() {
    const DataManager& data = *DataManager::Instance;
    const SkinShop& shop = skins();
    for (size_t i = 0; i < textList.size(); ++i) {
        int way = shop.unlockWay[i];
        if (way == kByStars)
            ApplyAffordability(i, data.ReadStarData());
        else if (way == kByCoins)
            ApplyAffordability(i, data.ReadCoinData());
    }
}

// State 1 is owned, 2 is in use, and any other value shows the unlock button. usingNum changes
// here just when a 2 is found, so it otherwise keeps its earlier value.
void ShopSkins::UpdateShopUi() {
    SkinShop& shop = skins();
    for (size_t k = 0; k < buttonList.size(); ++k) {
        int state = shop.Read(static_cast<int>(k));
        shop.data[k] = state;
        GameObject& entry = *buttonList[k];
        entry.child(kUnlock).SetActive(state != 1 && state != 2);
        entry.child(kUse).SetActive(state == 1);
        entry.child(kUsing).SetActive(state == 2);
        if (state == 2) usingNum = static_cast<int>(k);
        if (state == 1 || state == 2) {
            entry.child(kPriceIcon).SetActive(false);
            entry.child(kPrice).SetActive(false);
        }
    }
    // The loop has already drawn the entries from the states it read, so entry 0 is switched to
    // its in-use look by hand.
    if (usingNum == -1) {
        shop.InitializeUsing();
        usingNum = 0;
        if (!buttonList.empty()) {
            GameObject& first = *buttonList[0];
            first.child(kUsing).SetActive(true);
            first.child(kUnlock).SetActive(false);
            first.child(kUse).SetActive(false);
        }
    }
    shop.usingNum = usingNum;
}

int ShopSkins::Press(int entry) {
    // With 6 entries, 6 selects buttonList[5], while 0 and 7 clear both pressed_ and unlockBtn.
    // The two always change together here, so pressed_ >= 1 means unlockBtn is set.
    bool listed = entry >= 1 && static_cast<size_t>(entry) <= buttonList.size();
    pressed_ = listed ? entry : 0;
    unlockBtn = listed ? buttonList[static_cast<size_t>(entry - 1)] : nullptr;
    return pressed_;
}

void ShopSkins::UnlockBtnOnclick(int entry) {
    PrefTransaction purchase;
    int n = Press(entry);
    SkinShop& shop = skins();
    if (n < 1 || static_cast<size_t>(n) > shop.unlockWay.size()) return;
    size_t index = static_cast<size_t>(n - 1);
    int way = shop.unlockWay[index];
    if (way == kByStars || way == kByCoins) {
        // A refused spend returns before the sound, the skin key and the unlock.
        if (!Wallet::Spend(way == kByStars ? Balance::Star : Balance::Coin, shop.price[index]))
            return;
        AudioManager::Instance->PlaySound("miss");
        PlayerPrefs::SetInt(config_.skinKey, n - 1);
        Unlock();
    } else if (way == kByAds && AdMiddleware::_adMiddleware) {
        // Nothing is unlocked or counted yet; that happens in Ad when the reward arrives.
        AdMiddleware::_adMiddleware->ShowRewardAd(config_.adType);
    }
}

void ShopSkins::PutInUse(int skin) {
    PrefTransaction use;
    SkinShop& shop = skins();
    shop.SaveUnlock(skin);
    // usingNum must still hold the old skin here, because the refresh below overwrites it. Going
    // from skin 0 to 3 calls ReplaceUsing(0, 3), and usingNum becomes 3 once the refresh finds the
    // new state.
    shop.ReplaceUsing(usingNum, skin);
    UpdateShopUi();
}

void ShopSkins::Unlock() {
    if (pressed_ >= 1) PutInUse(pressed_ - 1);
}

void ShopSkins::Use(int entry) {
    int n = Press(entry);
    if (n < 1) return;
    PrefTransaction use;
    PlayerPrefs::SetInt(config_.skinKey, n - 1);
    PutInUse(n - 1);
}

void ShopSkins::Ad() {
    PrefTransaction reward;
    int n = pressed_;
    if (n < 1) return;
    std::string key = IndexedKey(config_.adKey, n);
    // The count continues from the saved value: a stored 2 becomes 3, the label reads "3/3", and
    // the skin is unlocked and worn.
    int count = PlayerPrefs::GetInt(key, 0) + 1;
    PlayerPrefs::SetInt(key, count);
    if (auto* price = ChildComponent<Text>(*unlockBtn, kPrice)) price->text = AdProgress(count);
    if (count >= kAdsToUnlock) {
        PlayerPrefs::SetInt(config_.skinKey, n - 1);
        Unlock();
    }
}

}  // namespace bt
