#pragma once

#include <cstddef>
#include <string_view>

namespace bt::Utf8 {

[[nodiscard]] inline bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Where the code point after the one starting at `at` starts.
[[nodiscard]] inline size_t Next(std::string_view text, size_t at) {
    ++at;
    while (at < text.size() && IsContinuation(text[at])) ++at;
    return at;
}

// The code point starting at `at`. The game's texts come from validated tables, so a well-formed
// sequence is assumed.
[[nodiscard]] inline char32_t Decode(std::string_view text, size_t at) {
    auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t c = lead & (0x3F >> extra);
    for (size_t i = 1; i <= static_cast<size_t>(extra) && at + i < text.size(); ++i)
        c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return c;
}

[[nodiscard]] inline size_t CodePoints(std::string_view text) {
    size_t n = 0;
    for (char c : text) n += IsContinuation(c) ? 0 : 1;
    return n;
}

}  // namespace bt::Utf8
