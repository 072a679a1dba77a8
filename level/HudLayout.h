#pragma once

namespace bt {

class DataManager;
class GameBtnManager;

// Builds the level's background canvas and its HUD and panels in front of the world, in the
// background skin `skin`, and hands the panels to the menus.
void BuildHud(const DataManager& data, GameBtnManager& menus, int skin);

}  // namespace bt
