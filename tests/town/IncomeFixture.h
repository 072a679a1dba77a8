#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/Build.h"
#include "tests/level/LevelFixture.h"

namespace bt {

// The real town (or any scene), headless, over an in-memory store that a test fills before it
// opens.
class IncomeFixture : public LevelFixture {
  protected:
    // Stores the building as built, with its income.
    static void Built(Build build, int income = 1) {
        PlayerPrefs::SetString(BuildKey(build, "Build"), "true");
        PlayerPrefs::SetString(BuildKey(build, "Builds"), "true");
        PlayerPrefs::SetInt(BuildKey(build, "Income"), income);
    }
    void Open(int scene = 1, Vec2 screen = {1080, 1920}) {
        auto owned = std::make_unique<HeadlessBackend>(screen);
        backend = owned.get();
        app = std::make_unique<GameApp>(std::move(owned), 1);
        app->Start(scene);
        Frames(2);  // the built looks show in the first frame, their income wakes in the next
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    [[nodiscard]] static int Coins() { return PlayerPrefs::GetInt("Coin", 0); }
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
