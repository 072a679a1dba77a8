#include "presentation/Localization.h"

#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "presentation/RewardButton.h"
#include "state/CurrentLanguage.h"
#include "state/DataManager.h"
#include "state/PrefKeys.h"

namespace bt {

void Localization::Awake() {
    KeptInstance::Awake();
    if (!kept()) return;
    CurrentLanguage::SetReader(&Localization::Current);
    // In Awake rather than Start: the scene's DataManager builds its tables in its own Start,
    // and those follow the language read here.
    ReadSavedLanguage();
}

void Localization::ReadSavedLanguage() {
    std::optional<Language> saved =
        LanguageFromValue(PlayerPrefs::GetInt(keys::CurrentLanguage, 1));
    if (!saved) return;
    languageIsChinese = *saved;
    if (DataManager::Instance) DataManager::Instance->index = LanguageListIndex(*saved);
}

void Localization::Fail() {
    if (Button* pressed = button.get()) ShowRewardButtonReady(*pressed, false);
}

Language Localization::Current() {
    return Instance ? Instance->languageIsChinese : Language::EN;
}

void Localization::CreateIn() {
    GameObject::Create("Localization").AddComponent<Localization>();
}

}  // namespace bt
