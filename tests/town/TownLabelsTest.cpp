/*
 * Walks through the town's panels in each screen shape and each of three languages, and calls
 * Check on every stop. Start begins each walk afresh from the state its last argument stores.
 * Within a walk the presses build on one another, so their order matters.
 */
#include <string>

#include "platform/prefs/PlayerPrefs.h"
#include "presentation/SceneIndex.h"
#include "tests/helpers/ScreenWalk.h"

namespace bt {
namespace {

class TownLabelsTest : public ScreenWalk {
  protected:
    // Three buildings up and Sugar's lot empty, every ball kind met, balances of many digits.
    static void Rich() {
        for (const char* build : {"Bread", "Hamburger", "Cheese"}) {
            PlayerPrefs::SetString(std::string(build) + "Build", "true");
            PlayerPrefs::SetString(std::string(build) + "Builds", "true");
        }
        for (int k = 1; k <= 9; ++k) PlayerPrefs::SetInt("Prop" + std::to_string(k), 1);
        PlayerPrefs::SetInt("Coin", 1234567);
        PlayerPrefs::SetInt("Star", 98765);
        // Without energy, StartGame brings up the energy panel instead of leaving the town.
        PlayerPrefs::SetInt("Power", 0);
    }
};

TEST_F(TownLabelsTest, EveryPanelFitsItsTextsInEveryLanguageAndShape) {
    for (const Shape& shape : kShapes)
        for (int language = 0; language < 3; ++language) {
            Start(SceneIndex::kMain, language, shape, Rich);
            Seconds(1);  // the sign-in greets the town
            Check("sign-in");
            Press("SignClose");
            Check("town");
            Press("AddCoinOpen");
            Check("add coins");
            Press("AddCoinClose");
            Press("StartGame");  // no energy left
            Check("add energy");
            Press("AddPowerClose");
            // Sugar's lot is empty, so it opens the build panel; Cheese is already built, so
            // pressing it below opens the upgrade panel.
            Press("sugar/Sugar");
            Check("build");
            Press("BuildClose");
            Press("cheeses/Cheese");
            Check("upgrade");
            Press("UpgradeClose");
            Press("PropOpen");
            Check("gallery");
            // Rich marks the same nine balls as met.
            for (int entry = 1; entry <= 9; ++entry) {
                Press("propPanel/" + std::to_string(entry) + "/lockBtn");
                Check("ball " + std::to_string(entry));
            }
            Press("PropClose");
            Press("ShopOpen");
            Check("paddle shop");
            Press("ShopBackground");
            Check("background shop");
            Press("ShopClose");
            Press("Set");
            Check("settings");
            Press("SetClose");
            // Claiming comes last because it changes the sign-in panel, whose unclaimed look was
            // checked at the start.
            Press("SignOpen");
            Press("receiveBtn");  // claims and closes
            Press("SignOpen");
            Check("sign-in, claimed");
        }
}

TEST_F(TownLabelsTest, TheFirstVisitsPointerFitsItsBubble) {
    for (const Shape& shape : kShapes)
        for (int language = 0; language < 3; ++language) {
            // Novice at 0 puts the town at its first step, where Cheese is still unbuilt and the
            // press opens its build panel.
            Start(SceneIndex::kMain, language, shape, [] { PlayerPrefs::SetInt("Novice", 0); });
            Check("first visit");
            Press("cheese/Cheese");
            Check("first build");
        }
}

}  // namespace
}  // namespace bt
