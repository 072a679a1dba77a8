#pragma once

#include <string>
#include <vector>

#include "platform/core/InstanceSlot.h"
#include "town/ShopSkins.h"

namespace bt {

// The level background shop: its entries under backgroundContent, bought with coins, stars or
// three rewarded ads (BackgroundBuy); the background in use is saved as "BackgroundSkin" for the
// next level.
class ShopBackground : public InstanceSlot<ShopBackground, ShopSkins> {
  public:
    GameObject*& backgroundContent = content;
    std::vector<GameObject*>& backgroundButtonList = buttonList;
    std::vector<Text*>& backgroundTextList = textList;
    std::vector<Button*>& backgroundBtnList = btnList;
    std::vector<Image*>& backgroundImageList = imageList;
    std::vector<Outline*>& backgroundOutList = outList;
    int& usingBackgroundNum = usingNum;

    ShopBackground();

    void UnlockBackground() { Unlock(); }
    void UseBackground(int entry) { Use(entry); }
};

}  // namespace bt
