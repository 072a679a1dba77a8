#include "app/BrowserLanguage.h"

#include <cctype>
#include <string>

namespace bt {

Language BrowserLanguage(std::string_view tag) {
    // The primary subtag, before any region or script: "zh" of "zh-Hant-TW".
    std::string primary;
    for (char c : tag) {
        if (c == '-' || c == '_') break;
        primary += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (primary == "zh") return Language::CN;
    if (primary == "ar") return Language::AR;
    return Language::EN;
}

}  // namespace bt
