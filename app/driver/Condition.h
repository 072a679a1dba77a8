#pragma once

#include <string>
#include <variant>

#include "app/driver/ScriptParser.h"
#include "app/driver/ScriptWords.h"

namespace bt {

// One `expect` / `until` condition, read and checked for shape when the script is loaded.
struct Condition {
    enum class Kind {
        Pref,
        PrefAbsent,
        Text,
        Active,
        Interactable,
        Count,
        Sound,
        Scene,
        TimeScale
    };
    Kind kind = Kind::Scene;
    std::string subject;  // key, object name, tag:NAME or sound name
    ScriptWords::Comparison op = ScriptWords::Comparison::Equal;
    // What is compared against: a number, a flag (active, interactable) or a text (labels and
    // text prefs).
    std::variant<double, bool, std::string> value;
    std::string source;  // the condition as written, for the report

    // Reads words [first, last) of the line; throws ScriptError if they are not a condition.
    static Condition Parse(const ScriptLine& line, size_t first, size_t last);
};

}  // namespace bt
