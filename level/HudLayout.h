#pragma once

namespace bt {

class DataManager;
class GameBtnManager;
class GameObject;
class RectTransform;
class UIManager;

// What the level's later builders place on the HUD.
struct HudLayout {
    RectTransform& canvas;  // "Canvas", in front of the world
    RectTransform& top;     // the top bar
};

// Builds the level's background canvas and, in front of the world, the HUD (time, time bar, star
// bands, level number) and the level's panels; hands them and the paddle `plate` to the HUD and
// the menus. The HUD dresses them in the player's skins when it starts.
HudLayout BuildHud(const DataManager& data, UIManager& hud, GameObject& plate,
                   GameBtnManager& menus);

}  // namespace bt
