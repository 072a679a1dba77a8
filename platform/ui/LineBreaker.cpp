#include "platform/ui/LineBreaker.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/ui/Utf8.h"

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

struct Candidate {
    size_t next;
    size_t end;
    float width;
};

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
    const std::vector<size_t> opportunities = Opportunities(text, paragraph.begin, paragraph.end);
    auto nextOpportunity = opportunities.begin();
    size_t start = paragraph.begin;
    while (true) {
        size_t end = TrimSpaces(text, start, paragraph.end);
        float rest = measure(start, end);
        if (maxWidth <= 0 || rest <= maxWidth) {
            lines.push_back({start, end, paragraph.next, rest});
            return;
        }
        nextOpportunity = std::upper_bound(nextOpportunity, opportunities.end(), start);
        std::optional<Candidate> fit;
        for (auto it = nextOpportunity; it != opportunities.end(); ++it) {
            size_t lineEnd = TrimSpaces(text, start, *it);
            float w = measure(start, lineEnd);
            if (w > maxWidth) break;
            fit = Candidate{*it, lineEnd, w};
        }
        if (!fit) {
            // A word wider than the line: as much of it as fits, but always one character.
            size_t cut = Utf8::Next(text, start);
            while (cut < end) {
                size_t longer = Utf8::Next(text, cut);
                if (measure(start, longer) > maxWidth) break;
                cut = longer;
            }
            if (cut >= end) {
                lines.push_back({start, end, paragraph.next, rest});
                return;
            }
            fit = Candidate{cut, cut, measure(start, cut)};
        }
        lines.push_back({start, fit->end, fit->next, fit->width});
        start = fit->next;
        while (start < paragraph.end && text[start] == ' ') ++start;
    }
}

std::vector<TextLine> LineBreaker::Break(std::string_view text, float maxWidth,
                                         const Width& width) {
    std::vector<TextLine> lines;
    for (const Paragraph& p : Paragraphs(text)) BreakParagraph(text, p, maxWidth, width, lines);
    return lines;
}

}  // namespace bt
