#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/GameApp.h"
#include "app/Services.h"
#include "platform/backend/headless/HeadlessAudioDevice.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/clock/FakeClock.h"
#include "platform/core/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/misc/Haptics.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"
#include "presentation/SceneIndex.h"
#include "presentation/SettingsLayout.h"
#include "startup/SceneServices.h"
#include "town/PropUnlockLayout.h"

namespace bt {

// A town scene holding the kept services, the data holder, the ball gallery and the town's
// settings panel (with its note), over an in-memory store that a test fills before it starts.
// The panels open as the town's controller opens them: shown, then the first frame goes by.
class TownPanelsFixture : public ::testing::Test {
  protected:
    ~TownPanelsFixture() override {
        app.reset();
        LocalizationManager::Reset();
        Haptics::Reset();
    }

    std::unique_ptr<PrefStore> store = PrefStore::InMemory();
    FakeClock clock;
    Services services{*store, clock};
    std::unique_ptr<GameApp> app;
    HeadlessBackend* backend = nullptr;
    std::optional<PropUnlockLayout> gallery;
    SettingsPanel* settings = nullptr;

    void StartTown() {
        auto owned = std::make_unique<HeadlessBackend>(Vec2{1080, 1920});
        backend = owned.get();
        app = std::make_unique<GameApp>(std::move(owned), 1);
        app->engine().scenes().Register(SceneIndex::kMain, "Main", [this](Scene&) {
            CreateSceneServices("Main");
            Canvas& canvas = UI::CreateCanvas("Canvas");
            RectTransform& root = *canvas.gameObject().GetComponent<RectTransform>();
            gallery.emplace(BuildPropPanel(root, [] {}));
            settings = &BuildSettingsPanel(
                root, [] {}, true);
        });
        app->Start(SceneIndex::kMain);
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->engine().Frame(1.0f / 60);
    }
    void OpenGallery() {
        gallery->propPanel.SetActive(true);
        Frames(1);
    }
    void CloseGallery() { gallery->propPanel.SetActive(false); }
    [[nodiscard]] int Played(const std::string& sound) const {
        return static_cast<HeadlessAudioDevice&>(backend->audio()).PlayedCount("Sound/" + sound);
    }
    // The object `child` inside the gallery entry `entry` ("2", "nameText"), or nullptr.
    [[nodiscard]] GameObject* Find(const std::string& entry, const std::string& child) const {
        GameObject* e = gallery->propPanel.FindDescendant(entry);
        return e ? e->FindDescendant(child) : nullptr;
    }
};

}  // namespace bt
