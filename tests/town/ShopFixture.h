#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "presentation/Palette.h"
#include "presentation/SceneIndex.h"
#include "presentation/SceneKit.h"
#include "startup/SceneServices.h"
#include "state/DataManager.h"
#include "tests/level/LevelFixture.h"
#include "town/BalanceCounter.h"
#include "town/MainBtnManager.h"
#include "town/ShopLayout.h"

namespace bt {

// The real game over an in-memory store, started in a town scene of the services every scene
// holds, the town's background, the shop screen with its tab and close buttons bound as the town
// binds them, and the two counters the shop writes. The town's button controller is not started
// here: the shop only writes its counters.
class ShopFixture : public LevelFixture {
  protected:
    ShopLayout screen;
    Text* coinNum = nullptr;
    Text* starNum = nullptr;
    Canvas* townBackground = nullptr;
    AdNetworkSettings ads;

    // Starts a run in the shop's town, a fresh one if a run is under way.
    void StartTown() {
        app.reset();
        auto owned = std::make_unique<HeadlessBackend>();
        backend = owned.get();
        app = std::make_unique<GameApp>(std::move(owned), 1, ads);
        app->engine().scenes().Register(SceneIndex::kMain, "Main", [this](Scene&) { BuildTown(); });
        app->Start(SceneIndex::kMain);
        Frames(2);
    }
    void Load(int scene) {
        app->engine().scenes().LoadScene(scene);
        Frames(2);
    }
    void OpenShop() {
        screen.shop->SetActive(true);
        Frames(2);
    }
    void Press(const std::string& path) {
        GameObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<Button>()->Press();
        Frames(1);
    }
    // An object by its path of names, each inside the one before: "plateContent/3/Unlock".
    [[nodiscard]] GameObject* Find(const std::string& path) const {
        GameObject* at = nullptr;
        size_t from = 0;
        while (from <= path.size()) {
            size_t to = std::min(path.find('/', from), path.size());
            std::string name = path.substr(from, to - from);
            at = at ? at->FindDescendant(name) : app->engine().scenes().activeScene().Find(name);
            if (!at) return nullptr;
            from = to + 1;
        }
        return at;
    }
    [[nodiscard]] bool Shown(const std::string& path) const {
        GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }

  private:
    void BuildTown() {
        DataManager& data = CreateSceneServices("Main");
        Image& town = SceneKit::AddBackground("backgroundCanvas", "background",
                                              "sprites/ui/town_background.svg");
        townBackground = town.gameObject().parent()->GetComponent<Canvas>();
        Canvas& canvas = UI::CreateCanvas("Canvas");
        RectTransform& root = *canvas.gameObject().GetComponent<RectTransform>();
        GameObject& holder = GameObject::Create("MainBtnManager");
        holder.SetActive(false);
        auto& menus = holder.AddComponent<MainBtnManager>();
        coinNum = menus.coinNum =
            &SceneKit::AddLabel("coinNum", root, "", 56, Palette::kCocoa, {0.2f, 0.95f}, {200, 90});
        starNum = menus.starNum =
            &SceneKit::AddLabel("starNum", root, "", 56, Palette::kCocoa, {0.5f, 0.95f}, {200, 90});
        coinNum->gameObject().AddComponent<BalanceCounter>().balance = Balance::Coin;
        starNum->gameObject().AddComponent<BalanceCounter>().balance = Balance::Star;
        MainBtnManager::Instance = &menus;
        screen = BuildShop(root, data, {townBackground});
        screen.plateTab->onClick.AddListener([this] { ShowShopTab(screen, true); }, "ShopPlate");
        screen.backgroundTab->onClick.AddListener([this] { ShowShopTab(screen, false); },
                                                  "ShopBackground");
        screen.close->onClick.AddListener([this] { screen.shop->SetActive(false); }, "ShopClose");
    }
};

}  // namespace bt
