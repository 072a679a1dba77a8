/*
 * Turns the last broken brick into a recorded win, and then into the win panel with its stars.
 * Progress is written at once, while the panel follows by a delayed call, so the saved result does
 * not depend on the panel being reached. The star show is a coroutine, and starNum is both its
 * progress and the index of the next star.
 */
#include "level/BlockManager.h"

#include "level/GameBtnManager.h"
#include "level/IntroductionLevels.h"
#include "level/LevelState.h"
#include "level/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Saturating.h"
#include "platform/core/Templates.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefTransaction.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "presentation/AudioManager.h"
#include "state/DataManager.h"
#include "state/PrefKeys.h"
#include "state/Wallet.h"

namespace bt {

void BlockManager::Start() {
    // Each child counts as one brick, so the field must be filled before Start runs.
    blocks = static_cast<int>(gameObject().childCount());
}

void BlockManager::BlockGetDestroy() {
    --blocks;
    // When ReportWin refuses, nothing is saved and no panel opens.
    if (blocks > 0 || !LevelState::Instance->ReportWin()) return;
    AudioManager::Instance->PlaySound("win");
    const UIManager& ui = *UIManager::Instance;
    DataManager& data = *DataManager::Instance;
    PrefTransaction win;
    Wallet::Add(Balance::Star, ui.starNum);
    // Read before the level moves on, because the introduced kind belongs to the level just won.
    int level = data.ReadLevelData();
    if (IntroducedKind(level)) PlayerPrefs::SetInt(IndexedKey(keys::Prop, ui.num + 1), 1);
    PlayerPrefs::SetInt(keys::Level, SaturatingAdd(level, 1));
    // Winning the last level stores kLevelCount + 1 for a moment and then goes back to level 1.
    if (PlayerPrefs::GetInt(keys::Level, 1) > DataManager::kLevelCount)
        PlayerPrefs::SetInt(keys::Level, 1);
    Invoke("Win", 1, [this] { Win(); });
}

void BlockManager::Win() {
    GameBtnManager& menus = *GameBtnManager::Instance;
    menus.OpenPanel(menus.panels.win);
    Show(UIManager::Instance->starNum);
}

void BlockManager::Show(int startCount) {
    StartRoutine(StarShow(startCount), "Show");
}

Routine BlockManager::StarShow(int startCount) {
    // Counted out first: clang 14 crashes splitting this coroutine when the loop reads starNum
    // in its condition. Another show running at the same time can still not go past startCount.
    for (int left = startCount - starNum; left > 0; --left) {
        co_await Wait{0.3f};
        if (starNum < startCount) RevealStar();
    }
}

void BlockManager::RevealStar() {
    GameBtnManager& menus = *GameBtnManager::Instance;
    // starNum must be below the number of star images, as at() throws past the end.
    Image& star = *menus.starImg.at(static_cast<size_t>(starNum));
    Transform& t = star.transform();
    AudioManager::Instance->PlaySound("star");
    GameObject& effect =
        Templates::Instantiate(UIManager::Instance->starEffect, {}, star.gameObject().parent());
    // The effect shares the star's parent, so the star's local position puts it on the same spot.
    effect.transform().SetLocalPosition(t.localPosition());
    DOLocalRotate(t, 360, 1).SetEase(Ease::Linear);
    DOScale(t, 1, 1).SetEase(Ease::OutBack, 3);
    ++starNum;
}

}  // namespace bt
