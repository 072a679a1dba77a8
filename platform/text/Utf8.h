#pragma once

#include <cstddef>
#include <string_view>

// UTF-8 text read code point by code point: the one decoder behind line breaking, shaping,
// measuring and the text tables' encoding check.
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

// One code point as read from a text, with the number of bytes it took.
struct Sequence {
    char32_t codePoint = 0;
    size_t length = 1;
    bool valid = true;
};

// The code point starting at `at`, checked for what a wrong encoding leaves behind: a stray
// continuation byte, a truncated sequence, an overlong form, a surrogate or a code point past
// U+10FFFF read as one invalid byte standing for U+FFFD.
[[nodiscard]] inline Sequence Read(std::string_view text, size_t at) {
    constexpr Sequence kInvalid{0xFFFD, 1, false};
    auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1, true};
    size_t extra = (lead & 0xE0) == 0xC0   ? 1
                   : (lead & 0xF0) == 0xE0 ? 2
                   : (lead & 0xF8) == 0xF0 ? 3
                                           : 0;
    if (extra == 0 || at + extra >= text.size()) return kInvalid;
    char32_t c = lead & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
        if (!IsContinuation(text[at + k])) return kInvalid;
        c = (c << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (c < kMinimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kInvalid;
    return {c, extra + 1, true};
}

// The code point starting at `at`; U+FFFD where the text is not well formed.
[[nodiscard]] inline char32_t Decode(std::string_view text, size_t at) {
    return Read(text, at).codePoint;
}

[[nodiscard]] inline bool IsValid(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        Sequence s = Read(text, at);
        if (!s.valid) return false;
        at += s.length;
    }
    return true;
}

[[nodiscard]] inline size_t CodePoints(std::string_view text) {
    size_t n = 0;
    for (char c : text) n += IsContinuation(c) ? 0 : 1;
    return n;
}

}  // namespace bt::Utf8
