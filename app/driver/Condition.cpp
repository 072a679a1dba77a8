/*
 * Turns the words of a script condition into a Condition that can be evaluated later without
 * reading text again. The first word picks the kind, and with it the shape the rest must have:
 * where subject and operator stand and whether the value is a number, a flag or a text.
 * ConditionProbe::Holds takes the value out by that type, so the two must change together.
 */
#include "app/driver/Condition.h"

#include "app/driver/ScriptError.h"
#include "app/driver/ScriptWords.h"

namespace bt {

namespace {

// Puts back the quotes and escapes of a quoted word, so the text a"b is shown as "a\"b". A newline
// becomes \n, which keeps the report on one line.
std::string Quote(const ScriptWord& w) {
    if (!w.quoted) return w.text;
    std::string out = "\"";
    for (char c : w.text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

}  // namespace

Condition Condition::Parse(const ScriptLine& full, size_t first, size_t last) {
    // Holds just the condition's words, so the indexes below count from its own first word:
    // `expect scene == 1` comes with first 1 and last 4 and leaves `scene == 1`. The line number
    // is kept for errors.
    ScriptLine line{full.line,
                    {full.words.begin() + static_cast<long>(first),
                     full.words.begin() + static_cast<long>(last)}};
    Condition c;
    for (const auto& w : line.words) {
        if (!c.source.empty()) c.source += ' ';
        c.source += Quote(w);
    }
    using ScriptWords::Comparison;
    const std::string& what = ScriptWords::Word(line, 0);
    auto comparison = [&](size_t opIndex) {
        c.op = ScriptWords::Operator(line, opIndex);
        c.value = ScriptWords::Number(line, opIndex + 1);
        ScriptWords::ExpectCount(line, opIndex + 2);
    };
    auto flag = [&] {
        c.subject = ScriptWords::Word(line, 1);
        c.value = ScriptWords::Boolean(line, 2);
        ScriptWords::ExpectCount(line, 3);
    };
    auto textOperator = [&](size_t opIndex, const char* refusal) {
        c.op = ScriptWords::Operator(line, opIndex);
        if (c.op != Comparison::Equal && c.op != Comparison::NotEqual)
            throw ScriptError(line.line, refusal);
    };
    if (what == "pref") {
        c.subject = ScriptWords::Word(line, 1);
        // `absent` stands where an operator would, so it is tested before Operator reads that
        // word.
        if (ScriptWords::Word(line, 2) == "absent") {
            c.kind = Kind::PrefAbsent;
            ScriptWords::ExpectCount(line, 3);
        } else {
            c.kind = Kind::Pref;
            c.op = ScriptWords::Operator(line, 2);
            const std::string& wanted = ScriptWords::Word(line, 3);
            // Quotes decide the type: `pref k == 5` wants a number, `pref k == "5"` a text, and a
            // text takes only == and !=.
            if (line.words[3].quoted) {
                textOperator(2, "texts compare only with == or !=");
                c.value = wanted;
            } else {
                c.value = ScriptWords::Number(line, 3);
            }
            ScriptWords::ExpectCount(line, 4);
        }
    } else if (what == "text") {
        c.kind = Kind::Text;
        c.subject = ScriptWords::Word(line, 1);
        textOperator(2, "texts compare with == or !=");
        // Stored as text even without quotes: `text Label == 5` wants the label to read 5.
        c.value = ScriptWords::Word(line, 3);
        ScriptWords::ExpectCount(line, 4);
    } else if (what == "active") {
        c.kind = Kind::Active;
        flag();
    } else if (what == "interactable") {
        c.kind = Kind::Interactable;
        flag();
    } else if (what == "count" || what == "sound") {
        c.kind = what == "count" ? Kind::Count : Kind::Sound;
        c.subject = ScriptWords::Word(line, 1);
        comparison(2);
    } else if (what == "scene" || what == "timescale") {
        c.kind = what == "scene" ? Kind::Scene : Kind::TimeScale;
        comparison(1);
    } else {
        throw ScriptError(line.line, "unknown condition '" + what + "'");
    }
    return c;
}

}  // namespace bt
