#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/sdl/BidiText.h"

namespace bt {
namespace {

using Runs = std::vector<BidiText::Run>;

TEST(BidiTextTest, SplitsMixedLinesIntoRunsInDisplayOrder) {
    struct Case {
        const char* line;
        bool rtlParagraph;
        Runs runs;
    };
    for (const Case& c : {
             Case{"Level 12", false, {{"Level 12", false}}},
             // An Arabic paragraph reads right to left: its Latin and digits end up on the left.
             Case{"مرحبا abc", true, {{"abc", false}, {"مرحبا ", true}}},
             Case{"المستوى 12", true, {{"12", false}, {"المستوى ", true}}},
             Case{"abc مرحبا def", false, {{"abc ", false}, {"مرحبا", true}, {" def", false}}},
             // Read from the right: the ball, "2", the experience, "+1"; the sign belongs to the
             // Arabic around it, so it shows on the right of its digit, where reading meets it.
             Case{"كرة برقم 2 والتجربة +1",
                  true,
                  {{"1", false}, {" والتجربة +", true}, {"2", false}, {"كرة برقم ", true}}},
             // A wrapped line of an Arabic paragraph that starts with a Latin word stays in the
             // paragraph's direction: the Arabic after it is on its left.
             Case{"abc 12 كرة", true, {{" كرة", true}, {"abc 12", false}}},
             Case{"", false, {}},
         }) {
        EXPECT_EQ(BidiText::VisualRuns(c.line, c.rtlParagraph), c.runs) << c.line;
    }
}

TEST(BidiTextTest, TakesTheParagraphDirectionFromItsFirstStrongCharacter) {
    EXPECT_TRUE(BidiText::ParagraphIsRtl("2 كرة abc"));
    EXPECT_FALSE(BidiText::ParagraphIsRtl("abc كرة"));
    EXPECT_FALSE(BidiText::ParagraphIsRtl("+1 04:59"));  // nothing strong: left to right
}

TEST(BidiTextTest, FindsArabicAmongOtherScripts) {
    EXPECT_TRUE(BidiText::HasArabic("Level المستوى"));
    EXPECT_TRUE(BidiText::HasArabic("٣"));  // Arabic-Indic digit
    EXPECT_FALSE(BidiText::HasArabic("金币 04:59"));
    EXPECT_FALSE(BidiText::HasArabic("Ünïcödé"));
}

}  // namespace
}  // namespace bt
