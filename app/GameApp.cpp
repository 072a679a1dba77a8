#include "app/GameApp.h"

#include "level/GameScene.h"
#include "platform/core/Random.h"
#include "presentation/LoadScene.h"
#include "town/MainScene.h"

namespace bt {

GameApp::GameApp(std::unique_ptr<Backend> backend, uint64_t seed) : engine_(std::move(backend)) {
    Random::Seed(seed);
    auto& scenes = engine_.scenes();
    scenes.Register(0, "Load", BuildLoadScene);
    scenes.Register(1, "Main", BuildMainScene);
    scenes.Register(2, "Game", BuildGameScene);
}

void GameApp::Start(int scene) {
    engine_.scenes().LoadScene(scene);
}

}  // namespace bt
