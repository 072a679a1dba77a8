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

    // The runs of one line (no line breaks inside) in display order, left to right. The paragraph
    // direction comes from the first strong character.
    [[nodiscard]] static std::vector<Run> VisualRuns(std::string_view line);
    // Whether the text holds any Arabic letter, digit or presentation form.
    [[nodiscard]] static bool HasArabic(std::string_view text);
};

}  // namespace bt
