#include "presentation/SettingsPanel.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/localization/RtlMirror.h"
#include "platform/misc/Haptics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "presentation/AudioManager.h"
#include "presentation/Localization.h"
#include "state/DataManager.h"
#include "state/Language.h"
#include "state/PrefKeys.h"

namespace bt {

namespace {

constexpr float kSlideTime = 0.5f;
// The switches in panel order, with the key each one keeps (1 on, 0 off; unset reads on).
constexpr std::array<const char*, 3> kSwitchKeys{"Music", "Sound", "Shock"};

bool StoredOn(size_t which) {
    return PlayerPrefs::GetInt(kSwitchKeys[which], 1) != 0;
}

// The language at a position of the settings panel's list (English, Chinese, Arabic).
Language AtListPosition(int position) {
    for (Language language : {Language::CN, Language::EN, Language::AR})
        if (LanguageListIndex(language) == position) return language;
    return Language::EN;
}

// The knob's local x: at the end of the reading direction when on, as a right-to-left phone
// mirrors its switches.
float KnobX(bool on) {
    float x = on ? SettingsPanel::kKnobX : -SettingsPanel::kKnobX;
    return RtlMirror::RightToLeft() ? -x : x;
}

}  // namespace

void SettingsPanel::Setting() {
    for (size_t i = 0; i < kSwitchKeys.size(); ++i) {
        fillTweens_[i].Kill();
        knobTweens_[i].Kill();
        bool on = StoredOn(i);
        setImg[i]->fillAmount = on ? 1 : 0;
        setBtn[i]->transform().SetLocalPosition({KnobX(on), 0, 0});
        ShowSwitch(i, on);
    }
    languageText->text =
        DataManager::Instance->language[LanguageListIndex(Localization::Current())];
}

void SettingsPanel::ShowSwitch(size_t which, bool on) {
    setImg[which + 3]->sprite = setSprite[on ? 0 : 1];
}

void SettingsPanel::Toggle(size_t which) {
    bool on = !StoredOn(which);
    PlayerPrefs::SetInt(kSwitchKeys[which], on ? 1 : 0);
    AudioManager& audio = *AudioManager::Instance;
    switch (which) {
        case 0:
            audio.MusicPlayer->SetVolume(on ? 1 : 0);
            break;
        case 1:
            audio.SoundPlayer->SetVolume(on ? 1 : 0);
            break;
        default:
            Haptics::SetEnabled(on);
            break;
    }
    // On real time, since the level stands still while this panel is open. A second press
    // while the knob is under way takes it from where it is.
    fillTweens_[which].Kill();
    knobTweens_[which].Kill();
    fillTweens_[which] = DOFillAmount(*setImg[which], on ? 1 : 0, kSlideTime).SetUpdate(true);
    knobTweens_[which] =
        DOLocalMoveX(setBtn[which]->transform(), KnobX(on), kSlideTime).SetUpdate(true);
    ShowSwitch(which, on);
}

void SettingsPanel::Music() {
    Toggle(0);
}

void SettingsPanel::Sound() {
    Toggle(1);
}

void SettingsPanel::Shock() {
    Toggle(2);
}

void SettingsPanel::StepLanguage(int step) {
    AudioManager::Instance->PlaySound("click");
    DataManager& data = *DataManager::Instance;
    const int count = static_cast<int>(data.language.size());
    data.index = (data.index + step + count) % count;
    languageText->text = data.language[data.index];
    Language chosen = AtListPosition(data.index);
    // The holder first: a scene text that is re-shown may be one the code words by language.
    Localization::Instance->SetLanguageIsChinese(chosen);
    LocalizationManager::SetLanguage(LanguagePackageName(chosen));
    PlayerPrefs::SetInt(keys::CurrentLanguage, static_cast<int>(chosen));
    data.LanguageSwitch();
    // The switches follow the new reading direction.
    Setting();
}

void SettingsPanel::Left() {
    StepLanguage(-1);
}

void SettingsPanel::Right() {
    StepLanguage(1);
}

void SettingsPanel::Close() {
    AudioManager::Instance->PlaySound("click");
    if (close) close->SetActive(false);
}

}  // namespace bt
