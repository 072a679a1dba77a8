#pragma once

namespace bt {

class DataManager;
class GameBtnManager;

// Builds the level's background canvas and, in front of the world, the HUD (time, time bar, star
// bands, level number) and the level's panels; hands them to the HUD and the menus. The HUD dresses
// them in the player's skins when it starts.
void BuildHud(const DataManager& data, GameBtnManager& menus);

}  // namespace bt
