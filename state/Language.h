#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace bt {

// The game's languages as stored under "CurrentLanguage".
enum class Language : int32_t { CN = 0, EN = 1, AR = 2 };

// The Language a stored value names, or none for a value outside 0..2.
[[nodiscard]] std::optional<Language> LanguageFromValue(int value);
// Position in the settings panel's language list (English, Chinese, Arabic).
[[nodiscard]] int LanguageListIndex(Language language);
// The name the localization package knows the language by ("Chinese", "English", "Arabic").
[[nodiscard]] std::string_view LanguagePackageName(Language language);

}  // namespace bt
