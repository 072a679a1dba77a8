#include "platform/ui/LineBreaker.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/text/Utf8.h"

namespace bt {

namespace {

// Ideographs, kana, hangul and the full-width forms: a line may break between any two of them.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool OneOf(char32_t c, std::u32string_view set) {
    return set.find(c) != std::u32string_view::npos;
}

// Closing punctuation stays on the line of what it closes, even after a space (the Arabic
// texts put one before their commas); opening punctuation stays with what it opens.
bool NoBreakBefore(char32_t c) {
    return OneOf(c, U",.!?:;)]}%،؛؟۔，。、：；！？）」』》〉】〕〗〙〛｝］…‥・ー々〜～");
}

bool NoBreakAfter(char32_t c) {
    return OneOf(c, U"([{（「『《〈【〔〖〘〚｛［");
}

bool BreakBetween(char32_t before, char32_t after) {
    if (after == ' ' || NoBreakBefore(after)) return false;
    if (before == ' ') return true;
    return (IsCjk(before) || IsCjk(after)) && !NoBreakAfter(before);
}

// One Chinese character with the punctuation that stays beside it: as the last line of a
// paragraph it would stand alone, which reads like a mistake.
bool IsLoneCjk(std::string_view text, size_t begin, size_t end) {
    int characters = 0;
    bool cjk = false;
    for (size_t i = begin; i < end; i = Utf8::Next(text, i)) {
        char32_t c = Utf8::Decode(text, i);
        if (NoBreakBefore(c) || NoBreakAfter(c)) continue;
        ++characters;
        cjk = IsCjk(c);
    }
    return characters == 1 && cjk;
}

// A number with its punctuation ("2.", "15%"): alone on a paragraph's last line it loses the
// words it counts.
bool IsBareNumber(std::string_view text, size_t begin, size_t end) {
    bool digit = false;
    for (size_t i = begin; i < end; i = Utf8::Next(text, i)) {
        char32_t c = Utf8::Decode(text, i);
        if (c >= U'0' && c <= U'9')
            digit = true;
        else if (std::u32string_view(U".,:;!?%").find(c) == std::u32string_view::npos)
            return false;
    }
    return digit;
}

// Spaces at a line's end take no room: they are where it broke.
size_t TrimSpaces(std::string_view text, size_t begin, size_t end) {
    while (end > begin && text[end - 1] == ' ') --end;
    return end;
}

// The places inside [begin, end) after begin where a line may end, ascending.
std::vector<size_t> Opportunities(std::string_view text, size_t begin, size_t end) {
    std::vector<size_t> at;
    if (begin >= end) return at;
    char32_t before = Utf8::Decode(text, begin);
    for (size_t i = Utf8::Next(text, begin); i < end; i = Utf8::Next(text, i)) {
        char32_t after = Utf8::Decode(text, i);
        if (BreakBetween(before, after)) at.push_back(i);
        before = after;
    }
    return at;
}

}  // namespace

std::vector<LineBreaker::Paragraph> LineBreaker::Paragraphs(std::string_view text) {
    std::vector<Paragraph> paragraphs;
    size_t begin = 0;
    while (true) {
        size_t end = std::min(text.find_first_of("\r\n", begin), text.size());
        size_t next = end;
        if (end < text.size()) next += text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        paragraphs.push_back({begin, end, next});
        if (end == text.size()) return paragraphs;
        begin = next;
    }
}

void LineBreaker::BreakParagraph(std::string_view text, const Paragraph& paragraph, float maxWidth,
                                 const Width& width, std::vector<TextLine>& lines) {
    auto measure = [&](size_t begin, size_t end) { return width(text.substr(begin, end - begin)); };
    // The paragraph in segments that a line may end after: a word (or a Chinese character) with
    // the spaces behind it. Lines are filled by adding segment widths, which shapes each piece of
    // text about once. Each piece's width is rounded, so within a pixel per segment of the limit
    // the line is measured whole, as it is once it is finished.
    std::vector<size_t> bounds = Opportunities(text, paragraph.begin, paragraph.end);
    bounds.push_back(paragraph.end);
    bool wraps = maxWidth > 0;
    size_t lineStart = paragraph.begin;
    size_t lineEnd = lineStart;
    float withSpaces = 0;  // the line so far, the spaces after its last segment included
    int segments = 0;      // on the line so far
    size_t segment = paragraph.begin;
    size_t lastSegment = paragraph.begin;  // where the line's last segment starts
    // The last line this paragraph wrapped, while it is the last one in `lines`: it may lend its
    // last segment to a lone character on the line after it.
    struct Wrapped {
        size_t index = 0;
        size_t lastSegment = 0;
        int segments = 0;
    };
    std::optional<Wrapped> above;
    for (size_t bound : bounds) {
        size_t wordEnd = TrimSpaces(text, segment, bound);
        float word = measure(segment, wordEnd);
        bool empty = segments == 0;
        if (wraps && !empty) {
            float estimate = withSpaces + word;
            bool over = std::fabs(estimate - maxWidth) <= static_cast<float>(segments)
                            ? measure(lineStart, wordEnd) > maxWidth
                            : estimate > maxWidth;
            if (over) {
                lines.push_back({lineStart, lineEnd, segment, measure(lineStart, lineEnd)});
                above = Wrapped{lines.size() - 1, lastSegment, segments};
                lineStart = segment;
                withSpaces = 0;
                segments = 0;
                empty = true;
            }
        }
        size_t piece = segment;
        if (wraps && empty && word > maxWidth) {
            piece = CutWord(text, segment, wordEnd, maxWidth, width, lines);
            lineStart = piece;
            word = measure(piece, wordEnd);
        }
        withSpaces += wordEnd == bound ? word : measure(piece, bound);
        lineEnd = wordEnd;
        lastSegment = piece;
        ++segments;
        segment = bound;
    }
    if (segments == 1 && above && above->index + 1 == lines.size() && above->segments > 1 &&
        (IsLoneCjk(text, lineStart, lineEnd) || IsBareNumber(text, lineStart, lineEnd)) &&
        measure(above->lastSegment, lineEnd) <= maxWidth) {
        TextLine& lender = lines.back();
        lineStart = above->lastSegment;
        lender.end = TrimSpaces(text, lender.begin, lineStart);
        lender.next = lineStart;
        lender.width = measure(lender.begin, lender.end);
    }
    lines.push_back({lineStart, lineEnd, paragraph.next, measure(lineStart, lineEnd)});
}

size_t LineBreaker::CutWord(std::string_view text, size_t begin, size_t end, float maxWidth,
                            const Width& width, std::vector<TextLine>& lines) {
    auto measure = [&](size_t from, size_t to) { return width(text.substr(from, to - from)); };
    while (true) {
        // As much of the word as fits, but always one character.
        size_t cut = Utf8::Next(text, begin);
        while (cut < end && measure(begin, Utf8::Next(text, cut)) <= maxWidth)
            cut = Utf8::Next(text, cut);
        if (cut >= end) return begin;
        lines.push_back({begin, cut, cut, measure(begin, cut)});
        begin = cut;
    }
}

std::vector<TextLine> LineBreaker::Break(std::string_view text, float maxWidth,
                                         const Width& width) {
    std::vector<TextLine> lines;
    for (const Paragraph& p : Paragraphs(text)) BreakParagraph(text, p, maxWidth, width, lines);
    return lines;
}

}  // namespace bt
