#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/render/RenderDevice.h"

namespace bt {

// Where a label's text breaks into lines: at its line breaks ("\n", "\r\n" or "\r"), then, to
// keep within a width, after spaces and beside Chinese characters (never before closing or after
// opening punctuation), and inside a word only when the word alone is wider than the line. A
// paragraph never ends on one Chinese character or a bare number alone when the line above can
// give it company.
// Backends share it, so every device wraps a text the same way.
class LineBreaker {
  public:
    // A run of text between line breaks, as byte offsets.
    struct Paragraph {
        size_t begin = 0;
        size_t end = 0;   // at its line break, or the end of the text
        size_t next = 0;  // past that line break
    };
    // The pixel width of a piece of one paragraph, drawn as one line.
    using Width = std::function<float(std::string_view)>;

    // Every text has at least one paragraph; an empty one has an empty paragraph.
    [[nodiscard]] static std::vector<Paragraph> Paragraphs(std::string_view text);
    // Appends the lines of one paragraph, each filled greedily up to maxWidth (<= 0: one line),
    // except that a last line of one Chinese character or a bare number ("2.") takes the last
    // segment of the line above.
    static void BreakParagraph(std::string_view text, const Paragraph& paragraph, float maxWidth,
                               const Width& width, std::vector<TextLine>& lines);
    // The lines of a whole text.
    [[nodiscard]] static std::vector<TextLine> Break(std::string_view text, float maxWidth,
                                                     const Width& width);

  private:
    // Appends the lines a word wider than maxWidth fills whole; returns where its last, fitting
    // piece starts.
    static size_t CutWord(std::string_view text, size_t begin, size_t end, float maxWidth,
                          const Width& width, std::vector<TextLine>& lines);
};

}  // namespace bt
