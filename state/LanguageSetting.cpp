/*
 * Reads the saved language number on each call, without checking its range.
 */
#include "state/LanguageSetting.h"

#include "platform/prefs/PlayerPrefs.h"
#include "state/PrefKeys.h"

namespace bt {

int ReadCurrentLanguage() {
    return PlayerPrefs::GetInt(keys::CurrentLanguage, 1);
}

}  // namespace bt
