/*
 * Reads each building's flags and income from the store and pays that income through Wallet. The
 * in-memory flag is handed out by reference and is not synchronized here.
 */
#include "state/Production.h"

#include <string>
#include <string_view>

#include "platform/prefs/PlayerPrefs.h"
#include "state/DataManager.h"
#include "state/Wallet.h"

namespace bt {

namespace {
bool StoredFlag(Build build, std::string_view suffix) {
    // A flag that was never saved falls back to "false", so it counts as unset.
    return PlayerPrefs::GetString(BuildKey(build, suffix), "false").find("true") !=
           std::string::npos;
}
}  // namespace

bool IsProducing(Build build) {
    return StoredFlag(build, "Builds");
}

bool IsBuilt(Build build) {
    return StoredFlag(build, "Build");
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

}  // namespace bt
