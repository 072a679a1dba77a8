#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/text/Utf8.h"

namespace bt {

// A text from a file, fit to quote in a message on a terminal: well-formed UTF-8 stays as it is,
// while control characters (C0, DEL, C1) and bytes that are not UTF-8 become \xNN, so a broken
// file can neither hide its fault nor send escape sequences to the reader's terminal.
[[nodiscard]] inline std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        Utf8::Sequence s = Utf8::Read(text, at);
        bool control = s.codePoint < 0x20 || (s.codePoint >= 0x7F && s.codePoint <= 0x9F);
        if (s.valid && !control) {
            out.append(text.substr(at, s.length));
            at += s.length;
            continue;
        }
        for (size_t k = 0; k < s.length; ++k) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(text[at + k]));
            out += hex;
        }
        at += s.length;
    }
    return out;
}

}  // namespace bt
