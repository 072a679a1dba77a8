#pragma once

#include "state/Build.h"

namespace bt {

class DataManager;

// Whether a building produces. The one truth is its stored producing flag ("BreadBuilds"),
// written "true" for good when it is built; each scene's data holder keeps an in-memory copy
// (isBread ...) that the town's income components and the level's HUD fill from it.

// The stored producing flag of `build` (a text containing "true" counts as set).
[[nodiscard]] bool IsProducing(Build build);
// The stored built flag ("BreadBuild"), read the same way: the town shows the built look.
[[nodiscard]] bool IsBuilt(Build build);
// The data holder's in-memory production flag of `build`.
[[nodiscard]] bool& ProductionFlag(DataManager& data, Build build);
// What the building pays each second it produces: its saved income, 1 before any upgrade.
[[nodiscard]] int IncomeOf(Build build);
// Pays one second of the building's income into the coins and gives what was paid.
int PayIncome(Build build);

}  // namespace bt
