#pragma once

#include <optional>
#include <string>

#include "app/driver/ScriptParser.h"

namespace bt {

// Strict readers for the words of a script line; each throws ScriptError naming the line.
namespace ScriptWords {
enum class Comparison { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

[[nodiscard]] double Number(const ScriptLine& line, size_t index);
[[nodiscard]] int Integer(const ScriptLine& line, size_t index);
[[nodiscard]] bool Boolean(const ScriptLine& line, size_t index);  // true | false
[[nodiscard]] const std::string& Word(const ScriptLine& line, size_t index);
// A comparison operator: == != < <= > >=.
[[nodiscard]] Comparison Operator(const ScriptLine& line, size_t index);
// Throws unless the line has exactly `count` words.
void ExpectCount(const ScriptLine& line, size_t count);
[[nodiscard]] std::optional<double> TryNumber(const std::string& text);
// Compares two numbers; floats are equal within 1e-4.
[[nodiscard]] bool Compare(double got, Comparison op, double want);
}  // namespace ScriptWords

}  // namespace bt
