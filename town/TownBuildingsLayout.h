#pragma once

#include "platform/core/Vec.h"
#include "state/Build.h"

namespace bt {

class GameObject;
class MainBtnManager;
class RectTransform;

// One building's two looks on its lot: the unbuilt lot, whose button opens the build panel, and
// the built look, whose button opens the upgrade panel. Each button is named after the building.
struct TownBuilding {
    GameObject* unbuilt = nullptr;
    GameObject* built = nullptr;
    GameObject* builtPicture = nullptr;  // named after the building; what earns
};

// Puts the building's lot at `at` (canvas units from the middle of `parent`), with both looks;
// the built look starts hidden and plays its going-up clip, then its working loop, once shown.
TownBuilding PlaceBuilding(RectTransform& parent, Build build, Vec2 at, MainBtnManager& menus);

// The building's picture, as the build and upgrade panels show it.
[[nodiscard]] const char* BuildingSprite(Build build);

}  // namespace bt
