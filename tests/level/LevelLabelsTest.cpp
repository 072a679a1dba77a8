/*
 * Walks the level scene through its panels for each screen shape and each of three languages,
 * checking the texts at every stop. The order matters: panels that cover others are closed before
 * the next one is opened, and the walk ends on the losing panel, from which the energy panel is
 * reached.
 */
#include <string>

#include "level/GameBtnManager.h"
#include "level/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "presentation/SceneIndex.h"
#include "tests/helpers/ScreenWalk.h"

namespace bt {
namespace {

class LevelLabelsTest : public ScreenWalk {
  protected:
    // A finished panel, shown as the level shows it.
    void Show(GameObject* panel) {
        // Opens the panel directly, without ending the level, and sets its full scale so the check
        // measures the finished size.
        panel->SetActive(true);
        panel->transform().SetLocalScale({1, 1, 1});
        Seconds(0.2f);
    }
};

TEST_F(LevelLabelsTest, EveryPanelFitsItsTextsInEveryLanguageAndShape) {
    for (const Shape& shape : kShapes)
        for (int language = 0; language < 3; ++language) {
            Start(SceneIndex::kGame, language, shape, [] {
                PlayerPrefs::SetInt("Level", 26);
                PlayerPrefs::SetInt("Power", 0);
            });
            Seconds(0.6f);
            Check("easy mode and help");
            for (int kind = 0; kind < 9; ++kind) {
                UIManager::Instance->Explanation(kind);
                Seconds(0.6f);
                Check("help for kind " + std::to_string(kind));
            }
            Press("ExplanationClose");
            Press("EasyClose");
            Check("level");
            Press("Set");
            Check("settings");
            Press("SetClose");
            Show(GameBtnManager::Instance->win);
            Check("win");
            // Hidden by hand so that it does not overlap the losing panel.
            GameBtnManager::Instance->win->SetActive(false);
            Show(GameBtnManager::Instance->lose);
            Check("lose");
            Press("lose/Again");  // no energy left
            Check("add energy");
        }
}

}  // namespace
}  // namespace bt
