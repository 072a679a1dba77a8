#include "level/GameCamera.h"

#include <iostream>

#include "level/BrickField.h"
#include "level/LevelTemplate.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "state/DataManager.h"

namespace bt {

void GameCamera::Awake() {
    Instance = this;
}

void GameCamera::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameCamera::Start() {
    int level = DataManager::Instance->ReadLevelData();
    try {
        block = &Templates::Instantiate(LevelTemplate(level));
    } catch (const BrickFieldError& e) {
        // A broken level file must not take the game down: say which and go back to town.
        std::cerr << "bricktown: " << e.what() << "\n";
        Engine::Current().scenes().LoadScene(1);
        return;
    }
    Fit();
}

void GameCamera::Fit() {
    screenHeight = Screen::height();
    screenWidth = Screen::width();
    fact_aspect_ratio = screenWidth / screenHeight;
    float size = init_aspect_ratio * orthographicsize / fact_aspect_ratio;
    gameObject().GetComponent<Camera>()->orthographicSize = size;
    gap = orthographicsize - size;
    Vec3 at = plate->transform().position();
    plate->transform().SetPosition({at.x, at.y + gap, at.z});
    if (gap > 0) {
        for (GameObject* o : {plate, block}) {
            Vec3& s = o->transform().localScale;
            s = {s.x - 0.1f * gap, s.y - 0.1f * gap, 0};
        }
    }
}

}  // namespace bt
