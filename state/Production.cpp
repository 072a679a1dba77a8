#include "state/Production.h"

#include <array>

#include "platform/prefs/PlayerPrefs.h"
#include "state/DataManager.h"
#include "state/Wallet.h"

namespace bt {

bool IsProducing(Build build) {
    return PlayerPrefs::GetString(BuildKey(build, "Builds"), "false").find("true") !=
           std::string::npos;
}

bool& ProductionFlag(DataManager& data, Build build) {
    constexpr std::array<bool DataManager::*, 4> kFlags{
        &DataManager::isBread, &DataManager::isHamburger, &DataManager::isCheese,
        &DataManager::isSugar};
    return data.*kFlags[static_cast<size_t>(build)];
}

int IncomeOf(Build build) {
    return PlayerPrefs::GetInt(BuildKey(build, "Income"), 1);
}

int PayIncome(Build build) {
    int income = IncomeOf(build);
    Wallet::Add(Balance::Coin, income);
    return income;
}

std::optional<Build> BuildNamed(std::string_view name) {
    for (Build build : kBuilds)
        if (BuildName(build) == name) return build;
    return std::nullopt;
}

}  // namespace bt
