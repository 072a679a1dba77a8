#pragma once

#include <string>

#include "app/driver/ScriptParser.h"

namespace bt {

// One `expect` / `until` condition, checked for shape when the script is read.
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
    std::string op;       // comparison, for the kinds that take one
    ScriptWord value;     // what is compared against
    std::string source;   // the condition as written, for the report

    // Reads words [first, last) of the line; throws ScriptError if they are not a condition.
    static Condition Parse(const ScriptLine& line, size_t first, size_t last);
};

}  // namespace bt
