#pragma once

namespace bt::TimeBonus {

// The extra seconds every level gets, grown by each building upgrade: the first upgrade makes it
// 10, and each after adds 5 for every upgrade made before it.

// The seconds a level gets now; none before the first upgrade.
[[nodiscard]] int Seconds();
// The seconds the next upgrade will store.
[[nodiscard]] int Next();
// Building upgrades made so far.
[[nodiscard]] int Upgrades();
// Counts one upgrade and stores the bonus it brings.
void Grow();

}  // namespace bt::TimeBonus
