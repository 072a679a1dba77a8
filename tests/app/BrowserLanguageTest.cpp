/*
 * Checks that a tag maps to CN or AR when its primary subtag is zh or ar in either letter case,
 * and otherwise to EN, the empty tag included.
 */
#include "app/BrowserLanguage.h"

#include <gtest/gtest.h>

namespace bt {
namespace {

TEST(BrowserLanguage, TheTagsPrimaryLanguageAloneDecides) {
    struct Case {
        const char* tag;
        Language language;
    };
    // Both '-' and '_' end the primary subtag, so "ZH_tw" is CN while "zha-CN" is EN.
    const Case cases[] = {
        {"zh-CN", Language::CN},
        {"zh", Language::CN},
        {"zh-Hant-TW", Language::CN},
        {"ZH_tw", Language::CN},
        {"ar-EG", Language::AR},
        {"ar", Language::AR},
        {"en-US", Language::EN},
        {"fr-FR", Language::EN},
        {"", Language::EN},
        // Other languages whose codes start with the same letters.
        {"arn", Language::EN},
        {"zha-CN", Language::EN},
    };
    for (const Case& c : cases) EXPECT_EQ(BrowserLanguage(c.tag), c.language) << c.tag;
}

}  // namespace
}  // namespace bt
