#include "town/MainScene.h"

namespace bt {

void BuildMainScene(Scene&) {}

}  // namespace bt
