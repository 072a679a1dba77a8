#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bt {

// One word of a script line; quoted words are texts, the rest are names, numbers and operators.
struct ScriptWord {
    std::string text;
    bool quoted = false;
};

struct ScriptLine {
    int line = 0;
    std::vector<ScriptWord> words;
};

// Splits a scenario script into lines of words: `#` starts a comment, double quotes group a text
// with \" \\ \r \n escapes. Blank lines are dropped. Throws ScriptError on an unclosed quote or
// an unknown escape.
[[nodiscard]] std::vector<ScriptLine> ParseScript(std::string_view text);

}  // namespace bt
