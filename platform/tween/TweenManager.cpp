#include "platform/tween/TweenManager.h"

namespace bt {

void TweenManager::Update(float, float) {}

}  // namespace bt
