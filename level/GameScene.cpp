#include "level/GameScene.h"

namespace bt {

void BuildGameScene(Scene&) {}

}  // namespace bt
