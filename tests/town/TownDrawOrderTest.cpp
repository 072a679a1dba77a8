#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "app/Services.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/clock/FakeClock.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "presentation/SceneIndex.h"
#include "tests/helpers/FontDevice.h"

namespace bt {
namespace {

// The first visit's pointer is drawn over the step it points into, the build panel, and under
// every other panel, the dim that comes with it and the shop.
TEST(TownDrawOrderTest, ThePointerIsCoveredByEveryPanelButTheBuildPanel) {
    struct Case {
        const char* open;
        const char* panel;  // the panel's own card, or the shop's sheet
        bool pointerOver;
    };
    for (const Case& c :
         {Case{"cheese/Cheese", "buildPanel", true}, Case{"AddCoinOpen", "addCoin", false},
          Case{"ShopOpen", "shop", false}, Case{"Set", "set", false}}) {
        SCOPED_TRACE(c.open);
        auto store = PrefStore::InMemory();
        FakeClock clock;
        Services services{*store, clock};
        // Past the build step, so every button answers and the pointer waits on the start.
        PlayerPrefs::SetInt("Novice", std::string(c.open) == "cheese/Cheese" ? 0 : 1);
        auto owned = std::make_unique<FontBackend>(Vec2{540, 960});
        FontDevice& device = owned->device();
        GameApp app(std::move(owned), 1);
        app.Start(SceneIndex::kMain);
        auto frames = [&app](int n) {
            for (int i = 0; i < n; ++i) app.engine().Frame(1.0f / 60);
        };
        frames(2);
        Scene& scene = app.engine().scenes().activeScene();
        GameObject& hand = *scene.Find("hand");
        hand.SetActive(true);
        std::string open = c.open;
        scene.Find(open.substr(open.find('/') + 1))->GetComponent<Button>()->Press();
        frames(40);

        auto at = [&device](auto match) {
            auto it = std::find_if(device.drawn.begin(), device.drawn.end(), match);
            return it == device.drawn.end() ? -1 : static_cast<int>(it - device.drawn.begin());
        };
        int pointer =
            at([](const FontDevice::Drawn& d) { return d.sprite == "sprites/town/hand.svg"; });
        const Image& card = *scene.Find(c.panel)->GetComponent<Image>();
        int panel = at([&card](const FontDevice::Drawn& d) {
            return d.sprite == card.sprite && d.color.r == card.color.r && d.size.x >= 400;
        });
        int dim = at([](const FontDevice::Drawn& d) {
            return d.sprite.empty() && d.text.empty() && d.size.x >= 540 && d.color.a > 0;
        });
        ASSERT_GE(pointer, 0);
        ASSERT_GE(panel, 0);
        ASSERT_GE(dim, 0);
        EXPECT_EQ(pointer > panel, c.pointerOver);
        EXPECT_EQ(pointer > dim, c.pointerOver);
    }
}

// In a landscape window the town's background carries on beside the frame under a light veil;
// a panel's dim darkens it as much as the frame, and closing the panel gives it back.
TEST(TownDrawOrderTest, TheStripsBesideTheFrameDimWithThePanels) {
    auto store = PrefStore::InMemory();
    FakeClock clock;
    Services services{*store, clock};
    PlayerPrefs::SetInt("Novice", 1);
    GameApp app(std::make_unique<HeadlessBackend>(Vec2{1200, 600}), 1);
    app.Start(SceneIndex::kMain);
    auto frames = [&app](int n) {
        for (int i = 0; i < n; ++i) app.engine().Frame(1.0f / 60);
    };
    frames(2);
    Scene& scene = app.engine().scenes().activeScene();
    const Canvas& background = *scene.Find("backgroundCanvas")->GetComponent<Canvas>();
    const Color resting = background.besideVeil;
    scene.Find("AddCoinOpen")->GetComponent<Button>()->Press();
    frames(40);
    const Image& dim = *scene.Find("panel")->GetComponent<Image>();
    ASSERT_GT(dim.color.a, 0.3f);
    // Veil and dim together let through what each lets through.
    EXPECT_NEAR(1 - background.besideVeil.a, (1 - resting.a) * (1 - dim.color.a), 1e-4);
    scene.Find("AddCoinClose")->GetComponent<Button>()->Press();
    frames(40);
    EXPECT_EQ(background.besideVeil, resting);
}

}  // namespace
}  // namespace bt
