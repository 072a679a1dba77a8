#include "level/UIManager.h"

#include "level/IntroductionLevels.h"
#include "state/DataManager.h"

namespace bt {

void UIManager::Awake() {
    Instance = this;
}

void UIManager::Start() {
    if (auto kind = IntroducedKind(DataManager::Instance->ReadLevelData()))
        num = static_cast<int>(*kind);
}

void UIManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace bt
