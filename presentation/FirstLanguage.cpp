/*
 * Picks a supported language from an ordered list of codes and stores it only when none is saved
 * yet.
 */
#include "presentation/FirstLanguage.h"

#include "platform/prefs/PlayerPrefs.h"
#include "state/PrefKeys.h"

namespace bt::FirstLanguage {

// Codes must match exactly; the list's order decides, so {"fr", "ar", "en"} gives AR.
Language Choose(const std::vector<std::string>& languages) {
    for (const std::string& code : languages) {
        if (code == "zh") return Language::CN;
        if (code == "ar") return Language::AR;
        if (code == "en") return Language::EN;
    }
    return Language::EN;
}

void StoreIfUnset(const std::vector<std::string>& languages) {
    if (PlayerPrefs::HasKey(keys::CurrentLanguage)) return;
    PlayerPrefs::SetInt(keys::CurrentLanguage, static_cast<int>(Choose(languages)));
}

}  // namespace bt::FirstLanguage
