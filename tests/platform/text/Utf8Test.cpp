/*
 * Checks how UTF-8 is read one sequence at a time and validated as a whole, and how surrounding
 * white space is trimmed from a text.
 */
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include "platform/text/Trim.h"

namespace bt {
namespace {

TEST(Utf8Test, ReadsEachSequenceLengthAndRefusesBrokenForms) {
    struct Case {
        std::string_view bytes;
        char32_t codePoint;  // 0xFFFD where the form is broken
        size_t length;
    };
    // A broken form has length 1, so a reader can step over a single byte and try again. One
    // literal is split because the letter A would otherwise be taken as another digit of the hex
    // escape.
    for (const Case& c :
         {Case{"A", U'A', 1}, Case{"\xC3\xA9", U'é', 2}, Case{"\xE4\xB8\xAD", U'中', 3},
          Case{"\xF0\x9F\x8D\x9E", U'\U0001F35E', 4}, Case{"\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
          Case{"\xF4\x90\x80\x80", 0xFFFD, 1},  // past U+10FFFF
          Case{"\xE0\x80\xAF", 0xFFFD, 1},      // overlong
          Case{"\xED\xB0\x80", 0xFFFD, 1},      // surrogate
          Case{"\xE4\xB8", 0xFFFD, 1},          // cut short
          Case{"\xE4"
               "A\xAD",
               0xFFFD, 1},  // continuation missing
          Case{"\xF8\x88\x80\x80\x80", 0xFFFD, 1}}) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        Utf8::Sequence s = Utf8::Read(c.bytes, 0);
        EXPECT_EQ(s.codePoint, c.codePoint);
        EXPECT_EQ(s.length, c.length);
        EXPECT_EQ(s.valid, c.codePoint != 0xFFFD);
        // Each case is a single sequence, so the whole text is valid exactly when that sequence is
        // valid and uses up every byte.
        EXPECT_EQ(Utf8::IsValid(c.bytes), s.valid && s.length == c.bytes.size());
    }
    EXPECT_TRUE(Utf8::IsValid("Income:3/s \xD9\x84\xD8\xBA\xD8\xA9 \xE4\xB8\xAD"));
    EXPECT_FALSE(Utf8::IsValid("ok \x80"));
}

TEST(TrimTest, DropsSpacesAroundButNotInside) {
    EXPECT_EQ(Trim(" \t key = a b \r"), "key = a b");
    EXPECT_EQ(Trim("\f\v"), "");
    EXPECT_EQ(Trim(""), "");
    EXPECT_EQ(Trim("x"), "x");
}

}  // namespace
}  // namespace bt
