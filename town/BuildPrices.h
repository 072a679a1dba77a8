#pragma once

#include "state/Build.h"
#include "state/Wallet.h"

namespace bt {

// What building or upgrading one of the town's buildings costs.
using BuildPrice = Wallet::Amount;

// The one-off price of putting the building up; Cheese, the tutorial's building, is free.
[[nodiscard]] BuildPrice BuildCost(Build build);
// The price of raising the building from `grade` to the next grade; it grows without end.
[[nodiscard]] BuildPrice UpgradeCost(Build build, int grade);

}  // namespace bt
