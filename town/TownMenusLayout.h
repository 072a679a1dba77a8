#pragma once

namespace bt {

class Canvas;
class DataManager;
class MainBtnManager;
class RectTransform;

// The town screen's controls and its panels other than the buildings' own.
// The counters along the top, with the add-coins button beside the coins.
RectTransform& BuildTopBar(RectTransform& root, MainBtnManager& menus);
// Sign-in and gallery down the left, shop and settings down the right.
void BuildSideButtons(RectTransform& root, MainBtnManager& menus);
void BuildAddCoin(RectTransform& root, MainBtnManager& menus);
void BuildAddPower(RectTransform& root, MainBtnManager& menus);
// The daily sign-in, with the counters and fly-ins of the town lent to it.
void BuildSign(RectTransform& root, const DataManager& data, MainBtnManager& menus);
void BuildGallery(RectTransform& root, MainBtnManager& menus);
void BuildSettings(RectTransform& root, MainBtnManager& menus);
// The skin shop: a screen of its own over the town, shown without animation; the `covered`
// canvas (the town's background) is not drawn while it shows.
void PlaceShop(RectTransform& root, const DataManager& data, MainBtnManager& menus,
               Canvas& covered);

}  // namespace bt
