#pragma once

#include <string_view>

namespace bt {

// The text without the spaces, tabs and stray carriage returns around it (line breaks are the
// caller's: files are split into lines first).
[[nodiscard]] inline std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\f\v";
    size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace bt
