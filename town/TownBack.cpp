#include "town/TownBack.h"

#include <array>

#include "platform/core/GameObject.h"
#include "town/Construction.h"
#include "town/MainBtnManager.h"

namespace bt {

namespace {
using Panels = MainBtnManager::Panels;

struct Closable {
    AnimatedPanel Panels::*panel;
    void (*close)(MainBtnManager&);
};

// Topmost first: the reverse of the order the town builds them in. The shop, over them all, has
// no animation and is looked at first.
constexpr std::array<Closable, 7> kPanels{{
    {&Panels::set, [](MainBtnManager& m) { m.SetClose(); }},
    {&Panels::prop, [](MainBtnManager& m) { m.PropClose(); }},
    {&Panels::sign, [](MainBtnManager& m) { m.SignClose(); }},
    {&Panels::addPower, [](MainBtnManager& m) { m.AddPowerClose(); }},
    {&Panels::addCoin, [](MainBtnManager& m) { m.AddCoinClose(); }},
    {&Panels::upgrade, [](MainBtnManager& m) { m.construction->UpgradeClose(); }},
    {&Panels::build, [](MainBtnManager& m) { m.construction->BuildClose(); }},
}};

bool Shown(const GameObject* panel) {
    return panel && panel->activeInHierarchy();
}
}  // namespace

bool CloseTopPanel(MainBtnManager& menus) {
    if (Shown(menus.shop)) {
        menus.ShopClose();
        return true;
    }
    for (const Closable& p : kPanels) {
        const AnimatedPanel& panel = menus.panels.*p.panel;
        if (!Shown(panel.root) || panel.close.IsPlaying()) continue;
        // The first-run build panel refuses to close; the press is still its, not the app's.
        p.close(menus);
        return true;
    }
    return false;
}

}  // namespace bt
