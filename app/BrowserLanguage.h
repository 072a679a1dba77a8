#pragma once

#include <string_view>

#include "state/Language.h"

namespace bt {

// The game's language for a browser's language tag (navigator.language, "zh-CN", "ar", "en-GB"):
// any Chinese is Chinese, any Arabic is Arabic, everything else English.
[[nodiscard]] Language BrowserLanguage(std::string_view tag);

}  // namespace bt
