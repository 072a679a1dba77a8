#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameApp.h"
#include "app/Services.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/clock/FakeClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Text.h"
#include "presentation/SceneIndex.h"

namespace bt {
namespace {

// The loading screen from its first frame to well after the town is up: the percentage only
// ever climbs to "100%", and the town comes once, a second after the count is done, although
// the steps run on through that second.
TEST(LoadTest, CountsToOneHundredPercentAtMostThenLoadsTheTownOnce) {
    std::unique_ptr<PrefStore> store = PrefStore::InMemory();
    FakeClock clock;
    Services services(*store, clock);
    GameApp app(std::make_unique<HeadlessBackend>(), 1);
    app.Start(SceneIndex::kLoad);
    auto& scenes = app.engine().scenes();
    auto frame = [&] { app.engine().Frame(1.0f / 60); };
    frame();
    Weak<Text> label = scenes.activeScene().Find("text")->GetComponent<Text>();
    EXPECT_EQ(label->text, "0%");

    int shown = 0;
    int frames = 1;
    int doneAt = 0;
    while (frames < 600) {
        frame();
        ++frames;
        if (!label) break;  // gone with its scene
        int percent = std::stoi(label->text);
        EXPECT_LE(percent, 100) << "frame " << frames;
        EXPECT_GE(percent, shown) << "frame " << frames;
        shown = percent;
        if (percent == 100 && doneAt == 0) doneAt = frames;
    }
    ASSERT_EQ(scenes.activeScene().buildIndex(), SceneIndex::kMain);
    // 100 steps of 0.02 s, then the one that finishes, then a second of game time.
    EXPECT_NEAR(doneAt / 60.0, 2.0, 0.05);
    EXPECT_NEAR((frames - doneAt) / 60.0, 1.0, 0.1);

    Weak<GameObject> town = scenes.activeScene().roots().front().get();
    for (int i = 0; i < 180; ++i) {
        frame();
        EXPECT_FALSE(scenes.loadPending());
    }
    EXPECT_TRUE(town.get()) << "the town was loaded again";
}

}  // namespace
}  // namespace bt
