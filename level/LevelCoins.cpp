/*
 * Runs the panel's count-up from zero to UIManager's coin total, or to zero when no UIManager
 * instance exists.
 */
#include "level/LevelCoins.h"

#include "level/UIManager.h"
#include "platform/core/GameObject.h"
#include "presentation/CountUp.h"

namespace bt {

void LevelCoins::Start() {
    auto* count = gameObject().GetComponent<CountUp>();
    if (!count) return;
    count->prefix = "+";
    count->Run(0, UIManager::Instance ? UIManager::Instance->levelCoins : 0);
}

}  // namespace bt
