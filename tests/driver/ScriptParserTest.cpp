/*
 * Feeds short script texts to ParseScript and checks the words, line numbers and errors that come
 * back, then hands parsed lines to Condition::Parse to see which condition shapes it takes. Both
 * stages report bad input by throwing ScriptError, so a refusal is tested by catching one.
 */
#include "app/driver/ScriptParser.h"

#include <gtest/gtest.h>

#include "app/driver/Condition.h"
#include "app/driver/ScriptError.h"

namespace bt {
namespace {

TEST(ScriptParserTest, SplitsWordsQuotesEscapesAndComments) {
    auto lines = ParseScript(
        "# a comment line\n"
        "\n"
        "expect text time == \"04:59\"   # trailing comment\n"
        "prefs set Name \"say \\\"hi\\\"\\\\ \\n#not a comment\"\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].line, 3);
    ASSERT_EQ(lines[0].words.size(), 5u);
    EXPECT_EQ(lines[0].words[4].text, "04:59");
    EXPECT_TRUE(lines[0].words[4].quoted);
    EXPECT_FALSE(lines[0].words[3].quoted);
    EXPECT_EQ(lines[1].words[3].text, "say \"hi\"\\ \n#not a comment");
}

TEST(ScriptParserTest, RefusesBrokenQuotesWithTheirLine) {
    // Both texts break on their second line, one with a quote that never closes, the other with an
    // escape the parser does not know.
    for (const char* text : {"scene 1\nexpect text a == \"open\n", "scene 1\nx \"bad \\q\"\n"}) {
        SCOPED_TRACE(text);
        try {
            (void)ParseScript(text);
            ADD_FAILURE() << "accepted";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line(), 2);
        }
    }
}

TEST(ConditionTest, ChecksTheShapeOfEachKind) {
    struct Case {
        const char* text;
        bool valid;
    };
    for (const Case& c :
         {Case{"pref Coin == 3", true}, Case{"pref Coin absent", true},
          Case{"pref Name == \"x\"", true}, Case{"pref Name < \"x\"", false},
          Case{"pref Coin == three", false}, Case{"text a == \"b\"", true},
          Case{"text a > \"b\"", false}, Case{"active a true", true}, Case{"active a yes", false},
          Case{"count tag:Block >= 2", true}, Case{"sound hit == 1 extra", false},
          Case{"scene == 2", true}, Case{"timescale == 0.5", true}, Case{"weather == 1", false}}) {
        SCOPED_TRACE(c.text);
        auto lines = ParseScript(c.text);
        // ParseScript stays outside the try, so a text that does not even split into words fails
        // the test instead of passing as a refused condition.
        bool parsed = true;
        try {
            (void)Condition::Parse(lines[0], 0, lines[0].words.size());
        } catch (const ScriptError&) {
            parsed = false;
        }
        EXPECT_EQ(parsed, c.valid);
    }
}

}  // namespace
}  // namespace bt
