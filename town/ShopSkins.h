#pragma once

#include <string_view>
#include <vector>

#include "ads/AdRegistration.h"
#include "ads/AdType.h"
#include "platform/core/Component.h"
#include "state/SkinShop.h"

namespace bt {

class Button;
class DataManager;
class GameObject;
class Image;
class Outline;
class Text;

// One skin shop's list of entries: buying with coins or stars, three rewarded ads towards an ad
// skin, putting an unlocked skin in use, and keeping each entry's look in step with the saved
// skin states. The paddle shop and the background shop are this list with their own keys.
//
// Every child of `content` is one entry, in skin order, with the children
// Unlock (button), Use (button), Using (mark), PriceIcon (image) and Price (label with an
// outline), in that order.
class ShopSkins : public Component {
  public:
    // What sets one shop apart from the other.
    struct Config {
        SkinShop DataManager::*skins;  // the data holder's tables and states of these skins
        std::string_view adKey;        // ads watched towards entry n: adKey + n
        std::string_view skinKey;      // the skin the level wears
        AdType adType;                 // the rewarded ad that counts towards a skin
    };

    GameObject* unlockBtn = nullptr;  // the entry whose unlock or use button was pressed last
    GameObject* content = nullptr;    // parent of the entries
    std::vector<GameObject*> buttonList;
    std::vector<Text*> textList;
    std::vector<Button*> btnList;
    std::vector<Image*> imageList;
    std::vector<Outline*> outList;
    int usingNum = -1;  // the skin in use as the last refresh found it
    // The unlock buttons of the ad skins, whose ready look follows the rewarded ad.
    std::vector<Button*> btn;

    void Awake() override;
    void Start() override;
    // Coin and star entries follow the balances while the shop is shown.
    void FixedUpdate() override;

    // Shows each entry as its saved state says; with no skin in use, skin 0 is put in use.
    void UpdateShopUi();
    // Buys entry `entry`'s skin (from 1) with coins or stars, or asks for a rewarded ad towards
    // it; each entry's button is bound to its number.
    void UnlockBtnOnclick(int entry);
    // Counts one watched ad towards the skin of unlockBtn; the third unlocks it.
    void Ad();

  protected:
    explicit ShopSkins(const Config& config) : config_(config) {}
    // Unlocks the skin of unlockBtn, puts it in use, then refreshes.
    void Unlock();
    // Puts entry `entry`'s unlocked skin in use, then refreshes.
    void Use(int entry);

  private:
    [[nodiscard]] SkinShop& skins() const;
    void ShowPrice(size_t index, int way);
    void ApplyAffordability(size_t index, int balance);
    // Unlocks `skin` (it may be owned already), puts it in use in place of the one so far, and
    // refreshes.
    void PutInUse(int skin);
    // Makes `entry` the pressed one (unlockBtn); its number, or 0 when there is no such entry.
    int Press(int entry);

    int pressed_ = 0;  // the number of unlockBtn, 0 for none
    Config config_;
    AdRegistration adRegistration_;
};

}  // namespace bt
