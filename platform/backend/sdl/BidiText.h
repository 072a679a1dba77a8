#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bt {

// Splits a line of mixed right-to-left and left-to-right text into the pieces a shaper can take
// one at a time, using the Unicode bidirectional algorithm (FriBidi).
class BidiText {
  public:
    struct Run {
        std::string text;  // UTF-8, in logical (reading) order
        bool rtl = false;
        friend bool operator==(const Run&, const Run&) = default;
    };

    // Whether a paragraph (no line breaks inside) reads right to left: its first strong character
    // does. One without any strong character reads left to right.
    [[nodiscard]] static bool ParagraphIsRtl(std::string_view paragraph);
    // The runs of one line of a paragraph in display order, left to right.
    [[nodiscard]] static std::vector<Run> VisualRuns(std::string_view line, bool rtlParagraph);
    // Whether the code point is an Arabic letter, digit, mark or presentation form.
    [[nodiscard]] static bool IsArabic(char32_t c);
    // Whether the text holds any Arabic letter, digit or presentation form.
    [[nodiscard]] static bool HasArabic(std::string_view text);
};

}  // namespace bt
