/*
 * Sets up what a scene relies on before it adds its own objects, with the kept services in place
 * before the DataManager is created.
 */
#include "startup/SceneServices.h"

#include "ads/AdsWrapper.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UI.h"
#include "presentation/AudioManager.h"
#include "presentation/Localization.h"
#include "presentation/SaveNotice.h"
#include "state/DataManager.h"
#include "state/OfflineTimeManager.h"

namespace bt {

void CreateKeptServices(const std::string& music) {
    AudioManager::CreateIn(music);
    Localization::CreateIn();
    AdsWrapper::CreateIn();
    SaveNotice::CreateIn();
    OfflineTimeManager::CreateIn();
}

DataManager& CreateSceneServices(const std::string& music) {
    CreateKeptServices(music);
    // The component belongs to its GameObject, so the returned reference is good only while that
    // object lives.
    auto& data = GameObject::Create("DataManager").AddComponent<DataManager>();
    UI::CreateEventSystem();
    return data;
}

}  // namespace bt
