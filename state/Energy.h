#pragma once

namespace bt::Energy {

inline constexpr int kFull = 10;              // what a refill gives; "/10" on the counter
inline constexpr float kFullRecovery = 1800;  // seconds of the countdown; this value: not started

// Takes one unit for a level. With none left it spends nothing and returns false.
bool TrySpend();
// Full energy and a countdown that has not started: the end of the countdown and the
// extra-energy ad both give this.
void Refill();

}  // namespace bt::Energy
