/*
 * Turns the words of one parsed script line into typed values, or throws ScriptError with that
 * line's number. The readers fetch through Word, which checks the index, so a missing word is
 * reported alike whichever type was wanted. No state is kept: the caller names each word by its
 * zero-based index.
 */
#include "app/driver/ScriptWords.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

#include "app/driver/ScriptError.h"

namespace bt::ScriptWords {

std::optional<double> TryNumber(const std::string& text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be a number: "12x" stops the parse at the x and is refused, while "inf"
    // and "nan" do parse and are caught by the finite check.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

const std::string& Word(const ScriptLine& line, size_t index) {
    if (index >= line.words.size()) {
        // Quotes the word before the gap, so on a line with words `index` may be at most one past
        // the last.
        std::string after = line.words.empty() ? "" : " after '" + line.words[index - 1].text + "'";
        throw ScriptError(line.line, "missing word" + after);
    }
    return line.words[index].text;
}

double Number(const ScriptLine& line, size_t index) {
    const std::string& w = Word(line, index);
    // A quoted "5" is text, so it is refused even though its characters form a number.
    auto value = line.words[index].quoted ? std::nullopt : TryNumber(w);
    if (!value) throw ScriptError(line.line, "bad number '" + w + "'");
    return *value;
}

int Integer(const ScriptLine& line, size_t index) {
    double value = Number(line, index);
    // The range is checked before the cast because converting a double that int cannot hold is
    // undefined. 1e3 gives 1000; 2.5 is refused.
    if (value != std::floor(value) || value < -2147483648.0 || value > 2147483647.0)
        throw ScriptError(line.line, "bad whole number '" + line.words[index].text + "'");
    return static_cast<int>(value);
}

bool Boolean(const ScriptLine& line, size_t index) {
    const std::string& w = Word(line, index);
    if (w == "true") return true;
    if (w == "false") return false;
    throw ScriptError(line.line, "expected true or false, got '" + w + "'");
}

Comparison Operator(const ScriptLine& line, size_t index) {
    static constexpr std::pair<std::string_view, Comparison> kOperators[] = {
        {"==", Comparison::Equal},  {"!=", Comparison::NotEqual},
        {"<", Comparison::Less},    {"<=", Comparison::LessEqual},
        {">", Comparison::Greater}, {">=", Comparison::GreaterEqual}};
    const std::string& w = Word(line, index);
    for (const auto& [text, op] : kOperators)
        if (w == text) return op;
    throw ScriptError(line.line, "unknown comparison '" + w + "'");
}

void ExpectCount(const ScriptLine& line, size_t count) {
    if (line.words.size() > count)
        throw ScriptError(line.line, "unexpected '" + line.words[count].text + "'");
    // Asking for the first absent word makes Word throw its "missing word" message.
    if (line.words.size() < count) (void)Word(line, line.words.size());
}

bool Compare(double got, Comparison op, double want) {
    // The tolerance governs the orderings too: 1.00005 against 1 counts as equal, so > is false
    // and >= is true.
    bool equal = std::fabs(got - want) <= 1e-4;
    switch (op) {
        case Comparison::Equal:
            return equal;
        case Comparison::NotEqual:
            return !equal;
        case Comparison::Less:
            return got < want && !equal;
        case Comparison::LessEqual:
            return got < want || equal;
        case Comparison::Greater:
            return got > want && !equal;
        case Comparison::GreaterEqual:
            return got > want || equal;
    }
    return false;
}

}  // namespace bt::ScriptWords
