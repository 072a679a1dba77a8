/*
 * Checks how four locale settings become an ordered list of language codes without repeats. The
 * values are passed in as arguments, so the test neither reads nor changes the environment of its
 * process.
 */
#include "platform/localization/SystemLocales.h"

#include <gtest/gtest.h>

namespace bt {
namespace {

// As gettext reads them: LC_ALL over LC_MESSAGES over LANG for the locale, LANGUAGE's list in
// front of it unless the locale is C.
TEST(SystemLocalesTest, ReadsTheLanguagesAsGettextDoes) {
    struct Case {
        // Names the case in a failure message; in the four fields after it, nullptr means that the
        // variable is not set.
        const char* what;
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        std::vector<std::string> languages;
    };
    // Territory, encoding and modifier are cut off and case is lowered, so "ZH_cn.gb18030@pinyin"
    // gives "zh". Repeats are judged after the cut: "ar", "ar_SA" and "ar_EG.UTF-8" make a single
    // "ar".
    const Case cases[] = {
        {"nothing set", nullptr, nullptr, nullptr, nullptr, {}},
        {"LANG alone", nullptr, nullptr, nullptr, "zh_CN.UTF-8", {"zh"}},
        {"LC_MESSAGES over LANG", nullptr, nullptr, "ar_EG.UTF-8", "en_US.UTF-8", {"ar"}},
        {"LC_ALL over both", nullptr, "zh_TW.UTF-8", "ar_EG.UTF-8", "en_US.UTF-8", {"zh"}},
        {"empty variables are unset", "", "", "", "ar_EG.UTF-8", {"ar"}},
        {"LANGUAGE's list comes first",
         "fr:ar_EG:zh",
         nullptr,
         nullptr,
         "en_US.UTF-8",
         {"fr", "ar", "zh", "en"}},
        {"no code twice, empty entries skipped",
         "ar::ar_SA",
         nullptr,
         nullptr,
         "ar_EG.UTF-8",
         {"ar"}},
        {"the C locale asks for nothing, LANGUAGE or not", "zh", nullptr, nullptr, "C", {}},
        {"nor does POSIX", nullptr, "POSIX", nullptr, "zh_CN.UTF-8", {}},
        {"nor C.UTF-8", "ar", nullptr, nullptr, "C.UTF-8", {}},
        {"modifiers and case", nullptr, nullptr, nullptr, "ZH_cn.gb18030@pinyin", {"zh"}},
        {"a name that is no language", "1234:_x", nullptr, nullptr, "ar", {"ar"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemLocales::Languages(c.language, c.lcAll, c.lcMessages, c.lang), c.languages)
            << c.what;
}

}  // namespace
}  // namespace bt
