/*
 * Composes the town's short texts from a number or a building, with the wording chosen by
 * language. English is the fallback wherever a language is not matched.
 */
#include "town/TownTexts.h"

namespace bt::TownTexts {

std::string Grade(Language language, int grade) {
    const char* label = language == Language::CN   ? "等级"
                        : language == Language::AR ? "رتبة"
                                                   : "Grade";
    return label + std::to_string(grade);
}

std::string Income(Language language, int income) {
    const char* label = language == Language::CN   ? "收益："
                        : language == Language::AR ? "دخل:"
                                                   : "Income:";
    // Takes the amount from IncomeNext, so both forms keep the same unit.
    return label + IncomeNext(income);
}

std::string IncomeNext(int income) {
    return std::to_string(income) + "/s";
}

std::string SignDay(Language language, int day) {
    std::string number = std::to_string(day);
    // Word order differs: Chinese puts the number inside the phrase, the others put it first.
    switch (language) {
        case Language::CN:
            return "第" + number + "天";
        case Language::AR:
            return number + " يوم";
        case Language::EN:
            break;
    }
    return number + " DAY";
}

// Joined without a separator: a BuildName of "Bread" gives "buildingBread".
std::string NameKey(Build build) {
    std::string key = "building";
    key += BuildName(build);
    return key;
}

}  // namespace bt::TownTexts
