#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "app/Services.h"
#include "level/UIManager.h"
#include "platform/clock/FakeClock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Image.h"
#include "presentation/SceneIndex.h"
#include "tests/helpers/FontDevice.h"

namespace bt {
namespace {

// The time bonus "+N" crosses the time bar while the level opens dimmed behind the easy-mode
// offer: it must be drawn after the bar and after the dim, or the reward is never seen.
TEST(HudDrawOrderTest, TheTimeBonusIsDrawnOverTheBarAndTheOpeningDim) {
    auto store = PrefStore::InMemory();
    FakeClock clock;
    Services services{*store, clock};
    PlayerPrefs::SetInt("Level", 2);
    PlayerPrefs::SetInt("GameTime", 15);
    PlayerPrefs::SetInt("Count", 2);
    auto owned = std::make_unique<FontBackend>(Vec2{540, 960});
    FontDevice& device = owned->device();
    GameApp app(std::move(owned), 1);
    app.Start(SceneIndex::kGame);
    for (int i = 0; i < 20; ++i) app.engine().Frame(1.0f / 60);

    const auto& drawn = device.drawn;
    auto at = [&](auto match) {
        auto it = std::find_if(drawn.begin(), drawn.end(), match);
        return it == drawn.end() ? -1 : static_cast<int>(it - drawn.begin());
    };
    const std::string& bar = UIManager::Instance->progressBar1->sprite;
    int bonus = at([](const FontDevice::Drawn& d) { return d.text == "+15"; });
    int barAt = at([&](const FontDevice::Drawn& d) { return d.sprite == bar; });
    int dim = at([](const FontDevice::Drawn& d) {
        return d.sprite.empty() && d.text.empty() && d.size.x >= 540 && d.size.y >= 960;
    });
    ASSERT_GE(bonus, 0);
    ASSERT_GE(barAt, 0);
    ASSERT_GE(dim, 0) << "the level opens dimmed";
    EXPECT_GT(bonus, barAt);
    EXPECT_GT(bonus, dim);
}

}  // namespace
}  // namespace bt
