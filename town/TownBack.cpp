#include "town/TownBack.h"

#include <array>

#include "platform/core/GameObject.h"
#include "town/MainBtnManager.h"

namespace bt {

namespace {
struct Closable {
    GameObject* MainBtnManager::*panel;
    TweenHandle MainBtnManager::*closing;  // null for the shop, which has no animation
    void (MainBtnManager::*close)();
};

// Topmost first: the reverse of the order the town builds them in.
constexpr std::array<Closable, 8> kPanels{{
    {&MainBtnManager::shop, nullptr, &MainBtnManager::ShopClose},
    {&MainBtnManager::set, &MainBtnManager::setCloseTween, &MainBtnManager::SetClose},
    {&MainBtnManager::propPanel, &MainBtnManager::propCloseTween, &MainBtnManager::PropClose},
    {&MainBtnManager::sign, &MainBtnManager::signCloseTween, &MainBtnManager::SignClose},
    {&MainBtnManager::addPower, &MainBtnManager::addPowerCloseTween,
     &MainBtnManager::AddPowerClose},
    {&MainBtnManager::addCoin, &MainBtnManager::addCoinCloseTween, &MainBtnManager::AddCoinClose},
    {&MainBtnManager::upgrade, &MainBtnManager::upgradeCloseTween, &MainBtnManager::UpgradeClose},
    {&MainBtnManager::buildPanel, &MainBtnManager::buildCloseTween, &MainBtnManager::BuildClose},
}};
}  // namespace

bool CloseTopPanel(MainBtnManager& menus) {
    for (const Closable& p : kPanels) {
        GameObject* panel = menus.*p.panel;
        if (!panel || !panel->activeInHierarchy()) continue;
        if (p.closing && (menus.*p.closing).IsPlaying()) continue;
        // The first-run build panel refuses to close; the press is still its, not the app's.
        (menus.*p.close)();
        return true;
    }
    return false;
}

}  // namespace bt
