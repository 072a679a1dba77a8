/*
 * Feeds the line breaker texts with a simple width measure in place of a font, so the expected
 * lines can be counted by hand. The table covers where lines may break and which characters must
 * stay together, and the second test checks the offsets and widths reported for the lines.
 */
#include "platform/ui/LineBreaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/Utf8.h"

namespace bt {
namespace {

// Every character one unit wide, so a width is a count of characters.
std::vector<std::string> Lines(std::string_view text, float maxWidth) {
    std::vector<std::string> out;
    for (const TextLine& line : LineBreaker::Break(text, maxWidth, [](std::string_view piece) {
             return static_cast<float>(Utf8::CodePoints(piece));
         }))
        out.emplace_back(text.substr(line.begin, line.end - line.begin));
    return out;
}

TEST(LineBreakerTest, BreaksAtLineBreaksSpacesAndBetweenChineseCharacters) {
    // A maxWidth of 0 sets no limit, so only the breaks in the text itself count.
    struct Case {
        const char* what;
        const char* text;
        float maxWidth;
        std::vector<std::string> lines;
    };
    // Two cases show how a last line borrows. In "by ab 2." the words "by ab" fill the width of 5,
    // but "2." would be left alone, so "ab" moves down with it. In "ab abcd 2." the joined "abcd
    // 2." would be 7 wide, so the number stays by itself.
    const Case cases[] = {
        {"fits: one line", "one two", 10, {"one two"}},
        {"after spaces, which end no line", "one two   three", 8, {"one two", "three"}},
        {"no width: only line breaks", "a\r\nb\rc\nd", 0, {"a", "b", "c", "d"}},
        {"a trailing break leaves an empty line", "a\n", 0, {"a", ""}},
        {"an empty text is one empty line", "", 5, {""}},
        {"between Chinese characters", "每次被玩家木板弹", 3, {"每次被", "玩家木", "板弹"}},
        // A paragraph never ends on one Chinese character alone: the line above lends it one.
        {"a lone last character takes one along", "每次被玩家木板", 3, {"每次被", "玩家", "木板"}},
        {"with the punctuation that stays with it", "碰到挡板。", 4, {"碰到", "挡板。"}},
        {"opening and closing marks go with it", "玩家木（板）", 4, {"玩家", "木（板）"}},
        {"unless the last line would get too wide", "玩家木板。」", 3, {"玩家木", "板。」"}},
        {"each paragraph ends on its own", "甲乙丙\n丁", 3, {"甲乙丙", "丁"}},
        {"a lone Latin word may end a paragraph", "ab cd e", 5, {"ab cd", "e"}},
        {"a bare number takes the word it counts", "by ab 2.", 5, {"by", "ab 2."}},
        {"unless that word will not fit with it", "ab abcd 2.", 5, {"ab", "abcd", "2."}},
        {"closing punctuation stays on its line", "普通小球。好", 4, {"普通小", "球。好"}},
        {"Chinese beside digits", "数字为2的小球", 4, {"数字为2", "的小球"}},
        // The Arabic texts set a space before their commas; the comma stays with its number.
        {"no break before a comma after a space", "كرة 1 ، ثم", 5, {"كرة", "1 ،", "ثم"}},
        {"a word wider than the line is cut", "abcdefgh ij", 3, {"abc", "def", "gh", "ij"}},
        {"a narrow line still takes a character", "ab", 0.5f, {"a", "b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.maxWidth), c.lines) << c.what;
}

// Offsets are in bytes. The line text is [begin, end), and next skips whatever the break
// swallowed: "ab" ends at 2, "cd" starts at 4 and ends at 6, "ef" starts at 8.
TEST(LineBreakerTest, LinesSayWhereTheNextStartsAndHowWideTheyAre) {
    std::string text = "ab  cd\r\nef";
    std::vector<TextLine> lines = LineBreaker::Break(
        text, 4, [](std::string_view piece) { return static_cast<float>(piece.size()); });
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].end, 2u);
    EXPECT_EQ(lines[0].next, 4u);  // the spaces went with the break
    EXPECT_EQ(lines[1].next, 8u);  // and so did "\r\n"
    EXPECT_EQ(lines[2].next, text.size());
    // Only "cd" is measured; the line break after it adds no width.
    EXPECT_FLOAT_EQ(lines[1].width, 2);
}

}  // namespace
}  // namespace bt
