/*
 * Turns locale settings into distinct lowercase language codes in order of preference.
 * FromEnvironment hands the variables to Languages, which picks the message locale, then passes
 * each LANGUAGE entry and finally that locale through Add.
 */
#include "platform/localization/SystemLocales.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace bt::SystemLocales {

namespace {

bool IsSet(const char* value) {
    return value && *value;
}

// "zh_CN.UTF-8@pinyin" -> "zh"; a name with no language in front of it gives "".
std::string LanguageOf(std::string_view locale) {
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    std::string lower;
    for (char c : code) {
        // One non-letter rejects the whole entry instead of cutting it short: "e1_US" gives
        // nothing, and Add skips it.
        if (!std::isalpha(static_cast<unsigned char>(c))) return {};
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

void Add(std::vector<std::string>& languages, std::string_view locale) {
    std::string code = LanguageOf(locale);
    // The first mention keeps its rank: "zh_TW:zh_CN:en" yields zh, then en.
    if (!code.empty() && std::find(languages.begin(), languages.end(), code) == languages.end())
        languages.push_back(std::move(code));
}

}  // namespace

std::vector<std::string> Languages(const char* language, const char* lcAll, const char* lcMessages,
                                   const char* lang) {
    const char* messages = IsSet(lcAll) ? lcAll : IsSet(lcMessages) ? lcMessages : lang;
    if (!IsSet(messages)) return {};
    const std::string_view locale = messages;
    // Returns before LANGUAGE is read, so under "C.UTF-8" a list of "zh:en" has no effect.
    if (locale == "C" || locale == "POSIX" || locale.substr(0, 2) == "C.") return {};
    std::vector<std::string> languages;
    if (IsSet(language)) {
        std::string_view list = language;
        while (!list.empty()) {
            const auto colon = list.find(':');
            Add(languages, list.substr(0, colon));
            // With no colon left the entry just added was the last; npos + 1 would wrap to 0 and
            // repeat it forever.
            list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
        }
    }
    Add(languages, locale);
    return languages;
}

std::vector<std::string> FromEnvironment() {
    return Languages(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                     std::getenv("LANG"));
}

}  // namespace bt::SystemLocales
