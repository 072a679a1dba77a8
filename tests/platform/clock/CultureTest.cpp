/*
 * Checks how moments are written and read as text in three cultures: en-US, zh-CN and invariant.
 * Format and Parse are tested as inverses, then Parse on texts it must refuse, and then Stamp and
 * ParseSaved, whose saved form does not depend on the current culture. Parse also takes a clock,
 * which supplies the UTC offset for the date it reads. The current culture and the environment are
 * shared by the whole process, so tests that change them set them again afterwards.
 */
#include "platform/clock/Culture.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/clock/FakeClock.h"
#include "platform/clock/SystemClock.h"
#include "tests/platform/clock/DateTimePrinter.h"
#include "tests/platform/clock/ScopedTimeZone.h"

namespace bt {
namespace {

constexpr int32_t kHour = 3600;

// Whole seconds at offset zero, because the text forms carry neither fractions nor an offset and
// FakeClock reads them as UTC.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return {year, month, day, hour, minute, second, 0, 0};
}

// Each row is used in both directions: the moment must give the text, and the text must give back
// the moment.
struct TextCase {
    const char* culture;
    DateTime moment;
    const char* text;
};

TEST(Culture, FormatsAndParsesTheGeneralForm) {
    // en-US has a 12-hour clock in which hour 0 and hour 12 are both written 12: 00:30 is 12:30 AM
    // and 12:59 is 12:59 PM, while 13:00 becomes 1:00 PM. zh-CN pads minutes and seconds but not
    // month, day or hour; invariant pads them all. The year has four digits in all three.
    const std::vector<TextCase> cases = {
        {"en-US", At(1, 1, 1), "1/1/0001 12:00:00 AM"},
        {"en-US", At(2024, 3, 5, 0, 30, 5), "3/5/2024 12:30:05 AM"},
        {"en-US", At(2024, 3, 5, 1, 0, 0), "3/5/2024 1:00:00 AM"},
        {"en-US", At(2024, 3, 5, 11, 59, 59), "3/5/2024 11:59:59 AM"},
        {"en-US", At(2024, 3, 5, 12, 0, 0), "3/5/2024 12:00:00 PM"},
        {"en-US", At(2024, 3, 5, 12, 59, 59), "3/5/2024 12:59:59 PM"},
        {"en-US", At(2024, 3, 5, 13, 0, 0), "3/5/2024 1:00:00 PM"},
        {"en-US", At(2024, 12, 31, 23, 59, 59), "12/31/2024 11:59:59 PM"},
        {"en-US", At(2024, 2, 29, 9, 7, 3), "2/29/2024 9:07:03 AM"},
        {"en-US", At(9999, 12, 31, 23, 59, 59), "12/31/9999 11:59:59 PM"},
        {"zh-CN", At(1, 1, 1), "0001/1/1 0:00:00"},
        {"zh-CN", At(2024, 3, 5, 9, 7, 3), "2024/3/5 9:07:03"},
        {"zh-CN", At(2024, 12, 31, 23, 59, 59), "2024/12/31 23:59:59"},
        {"zh-CN", At(2024, 3, 5, 12, 0, 0), "2024/3/5 12:00:00"},
        {"invariant", At(1, 1, 1), "01/01/0001 00:00:00"},
        {"invariant", At(2024, 3, 5, 9, 7, 3), "03/05/2024 09:07:03"},
        {"invariant", At(2024, 12, 31, 23, 59, 59), "12/31/2024 23:59:59"},
    };
    const FakeClock utc;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.culture) + " " + c.text);
        const Culture& culture = Culture::Get(c.culture);
        EXPECT_EQ(culture.Format(c.moment), c.text);
        EXPECT_EQ(culture.Parse(c.text, utc), c.moment);
    }
}

TEST(Culture, ParseTakesPaddedNumbersAndAnyCaseDesignators) {
    const FakeClock utc;
    // Reading is looser than writing here: leading zeros and lower-case designators pass. 09 pm
    // becomes 9 + 12 = 21, and 12 am becomes 0.
    EXPECT_EQ(Culture::Get("en-US").Parse("03/05/2024 09:07:03 pm", utc), At(2024, 3, 5, 21, 7, 3));
    EXPECT_EQ(Culture::Get("en-US").Parse("3/5/2024 12:00:00 am", utc), At(2024, 3, 5, 0, 0, 0));
    EXPECT_EQ(Culture::Get("zh-CN").Parse("2024/03/05 09:07:03", utc), At(2024, 3, 5, 9, 7, 3));
}

TEST(Culture, TextsThatDoNotParseAreAbsent) {
    // Parse must use up the whole text, so a space too many at the start, middle or end refuses
    // it. The twenty-digit month would overflow a 64-bit integer and must come back absent too.
    // The texts are std::string, with a length given for the one holding a zero byte, so that the
    // part after that byte reaches Parse; a plain C string would end at "1/1/2024". Invariant
    // insists on two digits where en-US and zh-CN accept one.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"en-US", ""},
        {"en-US", "garbage"},
        {"en-US", "13/1/2024 1:00:00 AM"},
        {"en-US", "0/1/2024 1:00:00 AM"},
        {"en-US", "2/30/2024 1:00:00 AM"},
        {"en-US", "2/29/2023 1:00:00 AM"},
        {"en-US", "1/1/0000 1:00:00 AM"},
        {"en-US", "1/1/24 1:00:00 AM"},
        {"en-US", "1/1/2024 0:00:00 AM"},
        {"en-US", "1/1/2024 13:00:00 PM"},
        {"en-US", "1/1/2024 1:60:00 AM"},
        {"en-US", "1/1/2024 1:00:60 AM"},
        {"en-US", "1/1/2024 1:0:00 AM"},
        {"en-US", "1/1/2024 1:00:00"},
        {"en-US", "1/1/2024 1:00:00 XM"},
        {"en-US", "1/1/2024 1:00:00 A"},
        {"en-US", "1/1/2024 1:00:00 AM "},
        {"en-US", " 1/1/2024 1:00:00 AM"},
        {"en-US", "1/1/2024  1:00:00 AM"},
        {"en-US", "123/1/2024 1:00:00 AM"},
        {"en-US", "99999999999999999999/1/2024 1:00:00 AM"},
        {"en-US", std::string("1/1/2024\0 1:00:00 AM", 20)},
        {"en-US", "2024/3/5 9:07:03"},
        {"zh-CN", "2024/3/5 24:00:00"},
        {"zh-CN", "2024-3-5 9:07:03"},
        {"zh-CN", "2024/2/30 9:07:03"},
        {"zh-CN", "3/5/2024 9:07:03 AM"},
        {"invariant", "3/5/2024 09:07:03"},
        {"invariant", "03/05/2024 9:07:03"},
        {"invariant", "03/05/2024 09:07"},
        {"invariant", "3/5/2024 9:07:03 AM"},
        {"invariant", "中文"},
    };
    const FakeClock utc;
    for (const auto& [culture, text] : cases) {
        EXPECT_EQ(Culture::Get(culture).Parse(text, utc), std::nullopt)
            << culture << " \"" << text << '"';
    }
}

TEST(Culture, ASavedMomentReadsTheSameUnderEveryCulture) {
    const FakeClock zone;
    const DateTime moment = At(2024, 3, 5, 21, 7, 3);
    EXPECT_EQ(Culture::Stamp(moment), "2024-03-05T21:07:03");
    // The stamp and each culture's general form of one moment, four spellings in all. ParseSaved
    // has to recognise each of them whichever culture is current, so a save survives a change of
    // language settings.
    const std::string written[] = {Culture::Stamp(moment), Culture::Get("en-US").Format(moment),
                                   Culture::Get("zh-CN").Format(moment),
                                   Culture::Get("invariant").Format(moment)};
    for (const char* current : {"en-US", "zh-CN", "invariant"}) {
        Culture::Use(current);
        for (const std::string& text : written) {
            SCOPED_TRACE(std::string(current) + " reading " + text);
            EXPECT_EQ(Culture::ParseSaved(text, zone), moment);
        }
        // The stamp needs its "T": with a space in that place the text fits neither the stamp nor
        // a culture's form.
        EXPECT_EQ(Culture::ParseSaved("2024-03-05 21:07:03", zone), std::nullopt);
    }
    // The current culture outlasts this test, so the loop's last choice is not left behind for the
    // next one.
    Culture::Use("invariant");
}

TEST(Culture, ParsedWallTimeTakesTheZoneOffsetOfItsDate) {
    const ScopedTimeZone newYork("EST5EDT,M3.2.0,M11.1.0");
    const SystemClock clock;
    const Culture& zh = Culture::Get("zh-CN");
    // The text names no zone, so the offset comes from the clock for the date in the text, not for
    // today: -5 hours in January and -4 in July.
    EXPECT_EQ(zh.Parse("2024/1/15 12:00:00", clock)->utcOffset, -5 * kHour);
    EXPECT_EQ(zh.Parse("2024/7/15 12:00:00", clock)->utcOffset, -4 * kHour);
}

TEST(Culture, NamesAndLocalesPickACulture) {
    // Case is ignored, "_" counts as "-", and whatever follows "." or "@" is dropped. What remains
    // must match a whole name: "en" and "en-GB" are not taken for en-US but fall back to
    // invariant, as does any other name in the table.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"en-US", "en-US"},           {"en_US.UTF-8", "en-US"},
        {"EN-us", "en-US"},           {"en_US@calendar=x", "en-US"},
        {"zh-CN", "zh-CN"},           {"zh_CN.GB18030", "zh-CN"},
        {"invariant", "invariant"},   {"C", "invariant"},
        {"POSIX", "invariant"},       {"", "invariant"},
        {"en", "invariant"},          {"en-GB", "invariant"},
        {"zh_TW.UTF-8", "invariant"}, {"ar_SA.UTF-8", "invariant"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(Culture::Get(name).Name(), expected) << name;
    }
}

// Sets or clears environment variables for one scope.
class ScopedEnvironment {
  public:
    // A null value clears the variable, while an empty string sets it to empty. The name pointers
    // are kept until the destructor, so they must live as long as the object; string literals do.
    ScopedEnvironment(std::vector<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) {
            const char* old = getenv(name);
            // The old value is copied before the variable changes, because the text getenv points
            // to may not survive setenv. No value at all records that the variable was unset.
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            value ? setenv(name, value, 1) : unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            // Tests whether a value was saved, not whether it is empty, so a variable that was set
            // to nothing comes back as set to nothing.
            value ? setenv(name, value->c_str(), 1) : unsetenv(name);
        }
    }

  private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(Culture, TheEnvironmentNamesOneAndUseMakesOneCurrent) {
    // Kept so that the last line can put back the culture that was current before this test.
    const std::string before(Culture::Current().Name());
    struct Case {
        const char* lcAll;
        const char* lcTime;
        const char* lang;
        const char* expected;
    };
    // LC_ALL goes before LC_TIME, and LC_TIME before LANG. An empty variable is passed over like
    // an unset one, but "C" is a real answer: it gives invariant even though LC_TIME names en_US.
    const std::vector<Case> cases = {
        {nullptr, nullptr, "zh_CN.UTF-8", "zh-CN"},
        {nullptr, "en_US.UTF-8", "zh_CN.UTF-8", "en-US"},
        {"C", "en_US.UTF-8", "zh_CN.UTF-8", "invariant"},
        {"", "", "en_US.UTF-8", "en-US"},
        {nullptr, nullptr, nullptr, "invariant"},
    };
    for (const auto& c : cases) {
        // Lives for one turn of the loop, so each case starts from the original environment. All
        // three variables are named every time, which keeps the machine's own settings out of the
        // result.
        const ScopedEnvironment environment(
            {{"LC_ALL", c.lcAll}, {"LC_TIME", c.lcTime}, {"LANG", c.lang}});
        EXPECT_EQ(Culture::FromEnvironment().Name(), c.expected);
    }
    // Use accepts a locale spelling as well, and Name then gives the culture's own form of it.
    Culture::Use("zh_CN");
    EXPECT_EQ(Culture::Current().Name(), "zh-CN");
    Culture::Use(before);
}

}  // namespace
}  // namespace bt
