#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace bt {

// The localization package: the current language by name, the texts of the scenes in that
// language (tables in assets/texts/), and the listeners that re-show texts when it changes.
class LocalizationManager {
  public:
    LocalizationManager() = delete;

    using Listener = std::function<void()>;
    using ListenerId = uint64_t;

    // The names the package knows; English is the fallback for texts the others lack.
    static constexpr std::array<std::string_view, 3> kLanguages{"English", "Chinese", "Arabic"};

    // Throws std::invalid_argument for a name outside kLanguages. Listeners run only when the
    // language actually changes.
    static void SetLanguage(std::string_view name);
    [[nodiscard]] static const std::string& CurrentLanguage();
    // Takes the language last saved in "CurrentLanguage" (none saved: English); run at boot.
    // Needs the preference store installed.
    static void Restore();

    // The text of `key` in the current language, else in English, else the key itself.
    // Throws TextTableError when a table it has to read is missing or malformed.
    [[nodiscard]] static std::string Translate(std::string_view key);

    // `listener` runs after each language change until it is removed.
    static ListenerId AddListener(Listener listener);
    static void RemoveListener(ListenerId id);

    // English, no listeners, tables read afresh on next use (tests).
    static void Reset();
};

}  // namespace bt
