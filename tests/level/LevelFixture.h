/*
 * Runs the level scene for tests without a window. StartLevel builds the app over a headless
 * backend, opens the game scene and runs two frames; Frames then steps it on at 60 a second. Saved
 * values have to be set before StartLevel.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/GameApp.h"
#include "app/Services.h"
#include "platform/backend/headless/HeadlessAudioDevice.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/clock/FakeClock.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "presentation/SceneIndex.h"

namespace bt {

// The real level scene, headless, over an in-memory store that a test fills before it starts.
class LevelFixture : public ::testing::Test {
  protected:
    std::unique_ptr<PrefStore> store = PrefStore::InMemory();
    FakeClock clock;
    Services services{*store, clock};
    // Declared after the store, clock and services, so it is destroyed before them.
    std::unique_ptr<GameApp> app;
    // Borrowed: StartLevel moves ownership into the app, so this pointer is valid only while that
    // app lives.
    HeadlessBackend* backend = nullptr;

    void StartLevel(Vec2 screen = {1080, 1920}) {
        auto owned = std::make_unique<HeadlessBackend>(screen);
        backend = owned.get();
        app = std::make_unique<GameApp>(std::move(owned), 1);
        app->Start(SceneIndex::kGame);
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->engine().Frame(1.0f / 60);
    }
    [[nodiscard]] int Played(const std::string& sound) const {
        return static_cast<HeadlessAudioDevice&>(backend->audio()).PlayedCount("Sound/" + sound);
    }
    [[nodiscard]] GameObject* Find(const std::string& name) const {
        return app->engine().scenes().activeScene().Find(name);
    }
};

}  // namespace bt
