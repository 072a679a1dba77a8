#include "level/UIManager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "level/GameBtnManager.h"
#include "level/IntroductionLevels.h"
#include "level/LevelState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Saturating.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/Build.h"
#include "state/DataManager.h"
#include "state/PrefKeys.h"
#include "state/Production.h"
#include "state/TimeBonus.h"
#include "state/TimeText.h"

namespace bt {

namespace {

constexpr float kTwoStarsBelow = 0.65f;
constexpr float kOneStarBelow = 0.3f;
constexpr float kStarLeaveTime = 0.5f;
constexpr float kIncomePeriod = 1;

// The order in which the level pays the town's buildings.
constexpr std::array<Build, 4> kPayOrder{Build::Sugar, Build::Bread, Build::Hamburger,
                                         Build::Cheese};

// A skin number the shop never stores (a damaged save) falls back to the default look.
const std::string& Picture(const std::vector<std::string>& table, int skin) {
    if (skin < 0 || static_cast<size_t>(skin) >= table.size()) return table.front();
    return table[static_cast<size_t>(skin)];
}

}  // namespace

float UIManager::TimeLimit() const {
    // A damaged bonus below -300 s leaves the level no time at all, never less.
    return std::max(0.0f, totalTime + static_cast<float>(TimeBonus::Seconds()));
}

void UIManager::Start() {
    int plateSkin = PlayerPrefs::GetInt(keys::PlateSkin, 0);
    int backgroundSkin = PlayerPrefs::GetInt(keys::BackgroundSkin, 0);
    timer = TimeLimit();

    DataManager& data = *DataManager::Instance;
    background->sprite = Picture(data.background, backgroundSkin);
    progressBar0->sprite = Picture(data.progressBar0, backgroundSkin);
    progressBar1->sprite = Picture(data.progressBar1, backgroundSkin);
    top->sprite = Picture(data.top, backgroundSkin);
    plate->sprite = Picture(data.plate, plateSkin);

    // The town's income components raise these flags on the town's own data holder, which does
    // not survive the scene change; the stored producing flags they come from do.
    for (Build build : kPayOrder)
        if (IsProducing(build)) ProductionFlag(data, build) = true;

    if (auto kind = IntroducedKind(data.ReadLevelData())) Explanation(static_cast<int>(*kind));
}

void UIManager::Explanation(int index) {
    num = index;
    LevelState& level = *LevelState::Instance;
    if (PlayerPrefs::GetInt(IndexedKey(keys::Prop, index + 1), 0) == 1) {
        level.Play();
        return;
    }
    level.WaitForHelp();
    GameBtnManager& menus = *GameBtnManager::Instance;
    menus.explanation->SetActive(true);
    menus.explanationOpenTween.Restart();
    const DataManager& data = *DataManager::Instance;
    text->text = data.propExplanation[static_cast<size_t>(index)];
    img->sprite = data.ball[static_cast<size_t>(index)];
    img->SetNativeSize();
}

void UIManager::FixedUpdate() {
    // Behind the opening panels and once the level is over the clock stands.
    if (!LevelState::Instance->gameStart()) return;
    float step = Time::fixedDeltaTime;
    timer -= step;
    float limit = TimeLimit();
    float fill = limit > 0 ? std::clamp(timer / limit, 0.0f, 1.0f) : 0;
    progress->fillAmount = fill;

    if (fill <= 0) {
        LoseStarsDownTo(0);
    } else if (fill < kOneStarBelow) {
        LoseStarsDownTo(1);
    } else if (fill < kTwoStarsBelow) {
        LoseStarsDownTo(2);
    }

    if (timer <= 0) {
        timer = 0;
        LevelState::Instance->ReportLoss();
        return;
    }
    ShowTime();

    timeCoin += step;
    if (timeCoin >= kIncomePeriod) {
        timeCoin = 0;
        PayIncome();
    }
}

void UIManager::LoseStarsDownTo(int left) {
    for (; starNum > left; --starNum) {
        GameObject& star = *stars[static_cast<size_t>(starNum - 1)];
        Transform& t = star.transform();
        DOLocalRotate(t, 180, kStarLeaveTime).SetEase(Ease::Linear);
        DOScale(t, 0, kStarLeaveTime).SetEase(Ease::Linear).OnComplete([&star] {
            star.SetActive(false);
        });
    }
}

void UIManager::ShowTime() {
    time->text = MinutesSeconds(timer);
}

void UIManager::PayIncome() {
    DataManager& data = *DataManager::Instance;
    for (Build build : kPayOrder)
        if (ProductionFlag(data, build))
            levelCoins = SaturatingAdd(levelCoins, bt::PayIncome(build));
}

}  // namespace bt
