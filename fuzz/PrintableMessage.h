#pragma once

#include <cstdlib>
#include <string_view>

#include "platform/text/Utf8.h"

namespace bt::fuzz {

// A message for the terminal: well-formed UTF-8 with no control characters, whatever bytes the
// input held. Aborts otherwise, which libFuzzer reports as a crash with the input.
inline void RequirePrintable(std::string_view message) {
    for (size_t at = 0; at < message.size();) {
        Utf8::Sequence s = Utf8::Read(message, at);
        bool control = s.codePoint < 0x20 || (s.codePoint >= 0x7F && s.codePoint <= 0x9F);
        if (!s.valid || control) std::abort();
        at += s.length;
    }
}

}  // namespace bt::fuzz
