#pragma once

#include <string>
#include <vector>

#include "platform/core/InstanceSlot.h"
#include "town/ShopSkins.h"

namespace bt {

// The paddle skin shop: its entries under plateContent, bought with coins, stars or three
// rewarded ads (PlateBuy); the paddle in use is saved as "PlateSkin" for the next level.
class ShopPlate : public InstanceSlot<ShopPlate, ShopSkins> {
  public:
    GameObject*& plateContent = content;
    std::vector<GameObject*>& plateButtonList = buttonList;
    std::vector<Text*>& plateTextList = textList;
    std::vector<Button*>& plateBtnList = btnList;
    std::vector<Image*>& plateImageList = imageList;
    std::vector<Outline*>& plateOutList = outList;
    int& usingPlateNum = usingNum;

    ShopPlate();

    void UnlockPlate() { Unlock(); }
    void UsePlate(int entry) { Use(entry); }
};

}  // namespace bt
