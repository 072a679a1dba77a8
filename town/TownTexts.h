#pragma once

#include <string>

#include "state/Build.h"
#include "state/Language.h"

namespace bt {

// The texts the town writes itself, by language.
namespace TownTexts {
// "Grade2", "等级2", "رتبة2".
[[nodiscard]] std::string Grade(Language language, int grade);
// "Income:3/s"; without the label, as the next grade's income reads: "3/s".
[[nodiscard]] std::string Income(Language language, int income);
[[nodiscard]] std::string IncomeNext(int income);
// The caption of sign-in day `day` (from 1): "第1天", "1 DAY", "1 يوم".
[[nodiscard]] std::string SignDay(Language language, int day);
// The scene-text key of the building's name, shown on its build and upgrade titles.
[[nodiscard]] std::string NameKey(Build build);
}  // namespace TownTexts

}  // namespace bt
