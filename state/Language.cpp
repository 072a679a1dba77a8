/*
 * Checks stored language numbers and maps each language to its list position and package name.
 */
#include "state/Language.h"

namespace bt {

std::optional<Language> LanguageFromValue(int value) {
    // Tested before the cast, so 3 or -1 gives no language instead of an unnamed enum value.
    if (value < 0 || value > 2) return std::nullopt;
    return static_cast<Language>(value);
}

int LanguageListIndex(Language language) {
    switch (language) {
        case Language::CN:
            return 1;
        case Language::EN:
            return 0;
        case Language::AR:
            return 2;
    }
    // Reached only by a value that is no enumerator; 0 is English's place.
    return 0;
}

std::string_view LanguagePackageName(Language language) {
    switch (language) {
        case Language::CN:
            return "Chinese";
        case Language::EN:
            return "English";
        case Language::AR:
            return "Arabic";
    }
    return "English";
}

}  // namespace bt
