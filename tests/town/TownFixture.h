/*
 * Runs the real town without a window for tests that act through its buttons. The constructor
 * points the static PlayerPrefs and Clock at the fixture's own store and clock, so a test can
 * store its state first, then call StartTown and step frames.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/GameApp.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/clock/Clock.h"
#include "platform/clock/FakeClock.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "presentation/SceneIndex.h"

namespace bt {

// The real town scene, headless, over an in-memory store that a test fills before it starts.
class TownFixture : public ::testing::Test {
  protected:
    std::unique_ptr<PrefStore> store = PrefStore::InMemory();
    FakeClock clock;
    std::unique_ptr<GameApp> app;

    TownFixture() {
        PlayerPrefs::Use(store.get());
        Clock::Use(&clock);
    }
    ~TownFixture() override {
        // The app goes first, while the store and clock it runs on are still installed; the
        // statics are then cleared before the members they point to are destroyed.
        app.reset();
        PlayerPrefs::Use(nullptr);
        Clock::Use(nullptr);
    }

    void StartTown() {
        app = std::make_unique<GameApp>(std::make_unique<HeadlessBackend>(Vec2{1080, 1920}), 1);
        app->Start(SceneIndex::kMain);
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->engine().Frame(1.0f / 60);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    [[nodiscard]] GameObject* Find(const std::string& name) const {
        return app->engine().scenes().activeScene().Find(name);
    }
    // Presses the active button of that name, as a finger would.
    void Press(const std::string& name) {
        std::vector<Button*> buttons;
        for (const auto& root : app->engine().scenes().activeScene().roots())
            root->GetComponentsInChildren(buttons);
        for (Button* b : buttons)
            if (b->gameObject().name == name) return b->Press();
        // A missing or hidden button fails the test, but FAIL returns only from Press, so the test
        // body goes on.
        FAIL() << "no active button " << name;
    }
};

}  // namespace bt
