#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "state/Build.h"

namespace bt {

class Button;
class GameObject;
class Image;
class MainBtnManager;
class Text;

// The build and upgrade panels of the town's four buildings: what each costs, whether it can be
// paid (the coin side kept up while a panel is open), and building or upgrading it. It opens
// its panels over the town's backdrop and follows the town's first-run tutorial.
class Construction : public Component {
  public:
    MainBtnManager* town = nullptr;  // the screen it belongs to

    // The building of the panel open or opened last, and what it costs.
    Build build = Build::Bread;
    bool isBuild = false;    // the build panel is open
    bool isLevelUp = false;  // the upgrade panel is open
    int index = 1;           // position of `build` in buildImgs, plus one
    int coinBuild = 0;
    int starBuild = 0;
    int coinUpgrade = 0;  // as last shown on the upgrade panel
    int starUpgrade = 0;

    // The upgrade panel.
    Image* upgradeTitle = nullptr;
    Text* upgradeName = nullptr;  // the building's name on its title
    Image* upgradeImg = nullptr;
    Text* gradeOld = nullptr;
    Text* gradeNew = nullptr;
    Text* incomeOld = nullptr;
    Text* incomeNew = nullptr;
    Text* gameTime = nullptr;  // the level time bonus the next upgrade stores
    Text* starNumber = nullptr;
    Text* coinNumber = nullptr;
    std::vector<GameObject*> gou1;  // affordable marks: 0 beside the stars, 1 beside the coins
    Button* levelUp = nullptr;

    // The build panel.
    Image* buildTitle = nullptr;
    Text* buildName = nullptr;
    Image* buildImg = nullptr;
    Text* starBuildNumber = nullptr;
    Text* coinBuildNumber = nullptr;
    std::vector<GameObject*> gou2;  // as gou1
    Button* buildBtn = nullptr;

    std::vector<std::string> buildImgs;  // the buildings' pictures, in Build order

    // Keeps the open panel's coin mark and button in step with arriving coins.
    void FixedUpdate() override;

    // Each lot's buttons are bound to their building.
    void BuildOpen(Build pressed);
    void Building();
    void BuildClose();
    void UpgradeOpen(Build pressed);
    void Upgrade();
    void UpgradeClose();
    // Fills the upgrade panel with the building's next grade, its price and its affordability.
    void Renew(Build _build);
};

}  // namespace bt
