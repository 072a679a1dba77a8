#include "app/GameApp.h"

#include "level/GameScene.h"
#include "platform/core/Random.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/prefs/PeriodicSave.h"
#include "presentation/LoadScene.h"
#include "presentation/SceneIndex.h"
#include "startup/SceneServices.h"
#include "town/MainScene.h"

namespace bt {

GameApp::GameApp(std::unique_ptr<Backend> backend, uint64_t seed, const AdNetworkSettings& ads)
    : engine_(std::move(backend)) {
    Random::Seed(seed);
    // The texts placed in scenes come up in the language last chosen.
    LocalizationManager::Restore();
    auto& scenes = engine_.scenes();
    scenes.Register(SceneIndex::kLoad, "Load", [](Scene& scene) {
        CreateKeptServices("Load");
        BuildLoadScene(scene);
    });
    scenes.Register(SceneIndex::kMain, "Main", BuildMainScene);
    scenes.Register(SceneIndex::kGame, "Game", BuildGameScene);
    AdNetwork::Install(ads);
    // What changed reaches the disk once a second, a refused write with the next save.
    engine_.part<PeriodicSave>();
}

GameApp::~GameApp() {
    // The network's worker goes before the scenes whose ads it may still be answering.
    AdNetwork::Uninstall();
}

void GameApp::Start(int scene) {
    engine_.scenes().LoadScene(scene);
}

}  // namespace bt
