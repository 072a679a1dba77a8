#pragma once

#include <string>
#include <vector>

namespace bt {

// The languages the user's desktop asks for, as gettext reads them from the environment.
namespace SystemLocales {

// Language codes, most wanted first ("zh", "ar", "en"): the locale of messages is the first set
// of LC_ALL, LC_MESSAGES and LANG; when it is a real one (not C or POSIX), the colon list of
// LANGUAGE comes before it. Unset and empty variables are alike; none at all is the C locale,
// which asks for nothing.
[[nodiscard]] std::vector<std::string> Languages(const char* language, const char* lcAll,
                                                 const char* lcMessages, const char* lang);

// The same of this process's environment.
[[nodiscard]] std::vector<std::string> FromEnvironment();

}  // namespace SystemLocales

}  // namespace bt
