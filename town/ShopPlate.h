#pragma once

#include <string>
#include <vector>

#include "town/ShopSkins.h"

namespace bt {

// The paddle skin shop: its entries under plateContent, bought with coins, stars or three
// rewarded ads (PlateBuy); the paddle in use is saved as "PlateSkin" for the next level.
class ShopPlate : public ShopSkins {
  public:
    static inline ShopPlate* Instance = nullptr;

    GameObject*& plateContent = content;
    std::vector<GameObject*>& plateButtonList = buttonList;
    std::vector<Text*>& plateTextList = textList;
    std::vector<Button*>& plateBtnList = btnList;
    std::vector<Image*>& plateImageList = imageList;
    std::vector<Outline*>& plateOutList = outList;
    int& usingPlateNum = usingNum;

    ShopPlate();

    void Awake() override;
    void OnDestroy() override;

    void UnlockPlate() { Unlock(); }
    void UsePlate() { Use(); }
};

}  // namespace bt
