#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/sdl/BidiText.h"

namespace bt {
namespace {

using Runs = std::vector<BidiText::Run>;

TEST(BidiTextTest, SplitsMixedLinesIntoRunsInDisplayOrder) {
    struct Case {
        const char* line;
        Runs runs;
    };
    for (const Case& c : {
             Case{"Level 12", {{"Level 12", false}}},
             // An Arabic paragraph reads right to left: its Latin and digits end up on the left.
             Case{"مرحبا abc", {{"abc", false}, {"مرحبا ", true}}},
             Case{"المستوى 12", {{"12", false}, {"المستوى ", true}}},
             Case{"abc مرحبا def", {{"abc ", false}, {"مرحبا", true}, {" def", false}}},
             Case{"", {}},
         }) {
        EXPECT_EQ(BidiText::VisualRuns(c.line, BidiText::ParagraphIsRtl(c.line)), c.runs) << c.line;
    }
}

TEST(BidiTextTest, FindsArabicAmongOtherScripts) {
    EXPECT_TRUE(BidiText::HasArabic("Level المستوى"));
    EXPECT_TRUE(BidiText::HasArabic("٣"));  // Arabic-Indic digit
    EXPECT_FALSE(BidiText::HasArabic("金币 04:59"));
    EXPECT_FALSE(BidiText::HasArabic("Ünïcödé"));
}

}  // namespace
}  // namespace bt
