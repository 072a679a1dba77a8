#pragma once

#include <vector>

namespace bt {

class Button;
class Canvas;
class DataManager;
class GameObject;
class RectTransform;
class ShopBackground;
class ShopPlate;

// The skin shop screen, hidden until the town opens it: a board with two tabs (paddles and
// backgrounds), a scroll view of skins under each and a close button. The town's button
// controller binds the tab and close buttons and shows or hides the screen.
struct ShopLayout {
    GameObject* shop = nullptr;
    // Each tab's looks: After while its tab is chosen, Forward while the other one is.
    GameObject* plateAfter = nullptr;
    GameObject* plateForward = nullptr;
    GameObject* backgroundAfter = nullptr;
    GameObject* backgroundForward = nullptr;
    GameObject* plateScrollRect = nullptr;
    GameObject* backgroundScrollRect = nullptr;
    Button* plateTab = nullptr;       // named ShopPlate, after the handler it is bound to
    Button* backgroundTab = nullptr;  // named ShopBackground
    Button* close = nullptr;          // named ShopClose
    ShopPlate* plates = nullptr;
    ShopBackground* backgrounds = nullptr;
};

// Builds the shop screen under `parent` (the town's front canvas) from the skin tables of the
// scene's data holder, hidden, on the paddle tab. The `covered` canvases (the town's background)
// are not drawn while the screen, which hides them, shows.
ShopLayout BuildShop(RectTransform& parent, const DataManager& data,
                     const std::vector<Canvas*>& covered = {});

// Shows the paddle tab (or the background tab) with its looks and hides the other.
void ShowShopTab(const ShopLayout& screen, bool plates);

}  // namespace bt
