/*
 * Starts the real town on a headless backend, with the global prefs and clock redirected to an
 * in-memory store and a fake clock. The constructor does the redirecting, so a test can seed the
 * store first; Open then creates the game, and the helpers that step frames or look things up need
 * it to have run.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "platform/backend/headless/HeadlessAudioDevice.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/clock/Clock.h"
#include "platform/clock/FakeClock.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "state/Build.h"

namespace bt {

// The real town, headless, over an in-memory store that a test fills before it opens.
class TownFixture : public ::testing::Test {
  protected:
    std::unique_ptr<PrefStore> store = PrefStore::InMemory();
    FakeClock clock;
    std::unique_ptr<GameApp> app;
    HeadlessBackend* backend = nullptr;

    TownFixture() {
        PlayerPrefs::Use(store.get());
        Clock::Use(&clock);
    }
    // The game goes while the store and the clock are still installed; the global pointers are
    // cleared before the members they point to are freed.
    ~TownFixture() override {
        app.reset();
        PlayerPrefs::Use(nullptr);
        Clock::Use(nullptr);
    }

    // Stores the building as built, with its income.
    static void Built(Build build, int income = 1) {
        // Goes straight into the store, so call it before Open for the town to start with the
        // building.
        PlayerPrefs::SetString(BuildKey(build, "Build"), "true");
        PlayerPrefs::SetString(BuildKey(build, "Builds"), "true");
        PlayerPrefs::SetInt(BuildKey(build, "Income"), income);
    }
    void Open(int scene = 1) {
        auto owned = std::make_unique<HeadlessBackend>();
        backend = owned.get();
        app = std::make_unique<GameApp>(std::move(owned), 1);
        app->Start(scene);
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->engine().Frame(1.0f / 60);
    }
    // Rounds to the nearest frame: 0.6 s runs 36.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // A store without the key counts as no coins.
    [[nodiscard]] int Coins() const { return PlayerPrefs::GetInt("Coin", 0); }
    [[nodiscard]] int Played(const std::string& sound) const {
        return static_cast<HeadlessAudioDevice&>(backend->audio()).PlayedCount("Sound/" + sound);
    }
    [[nodiscard]] GameObject* Find(const std::string& name) const {
        return app->engine().scenes().activeScene().Find(name);
    }
    // The live objects of that name anywhere in the scene.
    [[nodiscard]] std::vector<GameObject*> All(const std::string& name) const {
        std::vector<GameObject*> found;
        app->engine().scenes().ForEachActiveObject([&](GameObject& o) {
            if (o.name == name && !o.isDestroyed()) found.push_back(&o);
        });
        return found;
    }
};

}  // namespace bt
