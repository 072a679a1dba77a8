/*
 * Feeds script text through ParseScript and ReadCommand, or ReadScript for several lines, and
 * checks what comes out. Good lines become a variant of typed commands, which the tests open with
 * std::get; that throws, and so fails the test, when the line was read as another command. Bad
 * lines must raise a ScriptError with the exact message and line number.
 */
#include "app/driver/ScriptCommand.h"

#include <gtest/gtest.h>

#include <limits>

#include "app/driver/ScriptError.h"

namespace bt {
namespace {

// Only the first command of the text is read; at() throws if the text holds none.
script::Command Read(const std::string& text) {
    auto lines = ParseScript(text);
    return ReadCommand(lines.at(0)).command;
}

TEST(ScriptCommandTest, ReadsWordsIntoTypedValues) {
    using namespace script;
    // The way a value is written picks its type: 12 is an int32, 1000.0 and -2e1 are floats, and a
    // quoted "12" stays a string.
    EXPECT_EQ(std::get<PrefsSet>(Read("prefs set Coin 12")).value, PrefValue(int32_t{12}));
    // The lowest int32 is still accepted; one below it is refused in the table of the next test.
    EXPECT_EQ(std::get<PrefsSet>(Read("prefs set Coin -2147483648")).value,
              PrefValue(std::numeric_limits<int32_t>::min()));
    EXPECT_EQ(std::get<PrefsSet>(Read("prefs set T 1000.0")).value, PrefValue(1000.0f));
    EXPECT_EQ(std::get<PrefsSet>(Read("prefs set T -2e1")).value, PrefValue(-20.0f));
    EXPECT_EQ(std::get<PrefsSet>(Read("prefs set B \"12\"")).value, PrefValue(std::string("12")));
    EXPECT_EQ(std::get<PrefsDelete>(Read("prefs delete Coin")).key, "Coin");

    DateTime moment = std::get<ClockSet>(Read("clock set 2026-02-28T23:59:30")).moment;
    EXPECT_EQ(moment.month, 2);
    EXPECT_EQ(moment.second, 30);
    // Seconds may be negative here, unlike the counts of frames and wait.
    EXPECT_EQ(std::get<ClockAdvance>(Read("clock advance -3.5")).seconds, -3.5);

    // Without a "within" part the limit is 60 seconds.
    EXPECT_EQ(std::get<Until>(Read("until scene == 1")).within, 60);
    Until until = std::get<Until>(Read("until text time == \"04:59\" within 2.5"));
    EXPECT_EQ(until.within, 2.5);
    // The source keeps the condition as written, quotes included but without the "within" part,
    // while the value below has its quotes taken off.
    EXPECT_EQ(until.condition.source, "text time == \"04:59\"");
    EXPECT_EQ(std::get<std::string>(until.condition.value), "04:59");

    EXPECT_EQ(std::get<PointerMove>(Read("move -1.5 2")).world.x, -1.5f);
    EXPECT_EQ(std::get<KeyPress>(Read("key F11")).key, Key::F11);
    EXPECT_TRUE(std::get<App>(Read("app resume")).events.resume);
    EXPECT_FALSE(std::get<AdsFill>(Read("ads fill off")).on);
    EXPECT_TRUE(std::holds_alternative<AdsClose>(Read("ads close")));
    // The slashes belong to the name, which is kept whole.
    EXPECT_EQ(std::get<Press>(Read("press plateContent/3/Unlock")).name, "plateContent/3/Unlock");
    Autoplay person = std::get<Autoplay>(Read("autoplay person"));
    EXPECT_TRUE(person.on);
    EXPECT_EQ(person.player, PlayerKind::Person);
    EXPECT_EQ(std::get<Autoplay>(Read("autoplay on")).player, PlayerKind::Auto);
    EXPECT_FALSE(std::get<Autoplay>(Read("autoplay off")).on);
}

TEST(ScriptCommandTest, RefusesLinesThatAreNotCommands) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Many cases sit just past a limit: 2147483648 is one above the largest int32, 5184001 one
    // above a day of frames (86400 s at 60 a second), and 1e39 is finite as a double but too large
    // for a float.
    for (const Case& c : {
             Case{"explode now", "unknown command 'explode'"},
             Case{"prefs get Coin", "unknown prefs command 'get'"},
             Case{"prefs set Coin", "missing word after 'Coin'"},
             Case{"prefs set Coin 99999999999", "bad whole number '99999999999'"},
             Case{"prefs set Coin 2147483648", "bad whole number '2147483648'"},
             Case{"prefs set Coin -2147483649", "bad whole number '-2147483649'"},
             Case{"down 1e39 1", "coordinate '1e39' is off the screen"},
             Case{"move 0 -1e300", "coordinate '-1e300' is off the screen"},
             Case{"clock set 2026-13-01T00:00:00",
                  "bad moment '2026-13-01T00:00:00' (want YYYY-MM-DDTHH:MM:SS)"},
             Case{"scene 3", "no scene 3"},
             Case{"frames -1", "frames needs N from 0 to 5184000 (a day)"},
             Case{"frames 5184001", "frames needs N from 0 to 5184000 (a day)"},
             Case{"wait 86400.5", "wait needs S from 0 to 86400 (a day)"},
             Case{"wait 1e300", "wait needs S from 0 to 86400 (a day)"},
             Case{"wait inf", "bad number 'inf'"},
             Case{"until scene == 1 within 1e9",
                  "until ... within needs S from 0 to 86400 (a day)"},
             Case{"until scene == 1 within -1", "until ... within needs S from 0 to 86400 (a day)"},
             Case{"frames 1.5", "bad whole number '1.5'"},
             Case{"until scene == 1 within soon", "bad number 'soon'"},
             Case{"expect weather == 1", "unknown condition 'weather'"},
             Case{"down 1", "missing word after '1'"},
             Case{"up now", "unexpected 'now'"},
             Case{"key Up", "unknown key 'Up'"},
             Case{"ads fill maybe", "ads fill wants on or off"},
             Case{"autoplay robot", "unknown autoplay command 'robot'"},
             Case{"ads latency -1", "ads latency needs S from 0 to 86400 (a day)"},
             Case{"ads latency 1e6", "ads latency needs S from 0 to 86400 (a day)"},
         }) {
        SCOPED_TRACE(c.text);
        try {
            (void)Read(c.text);
            // ADD_FAILURE does not throw, so a line wrongly accepted is noted and the remaining
            // cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const ScriptError& e) {
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.line(), 1);
        }
    }
}

TEST(ScriptCommandTest, AMessageKeepsTheWordsAfterANulByte) {
    // The explicit lengths carry the NUL into the strings: 7 + 1 + 3 = 11 for the input and 17 +
    // 11 + 1 = 29 for the message. The comparison uses message(), as the C string from what()
    // would end at the NUL.
    try {
        (void)Read(std::string("explode\0now", 11));
        ADD_FAILURE() << "accepted";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.message(), std::string("unknown command 'explode\0now'", 29));
    }
}

TEST(ScriptCommandTest, ReadsAWholeScriptOrNamesItsFirstWrongLine) {
    auto commands = ReadScript("prefs set Coin 5\n\n# comment\nscene 1\nexpect scene == 1\n");
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[1].line, 4);
    EXPECT_TRUE(std::holds_alternative<script::Expect>(commands[2].command));

    try {
        (void)ReadScript("scene 1\nframes 2\nframes two\nexplode\n");
        ADD_FAILURE() << "accepted";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line(), 3);
    }
}

}  // namespace
}  // namespace bt
