#include "state/Production.h"

#include "platform/prefs/PlayerPrefs.h"
#include "state/DataManager.h"
#include "state/Wallet.h"

namespace bt {

bool IsProducing(Build build) {
    return PlayerPrefs::GetString(BuildKey(build, "Builds"), "false").find("true") !=
           std::string::npos;
}

bool& ProductionFlag(DataManager& data, Build build) {
    return data.producing[BuildIndex(build)];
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
