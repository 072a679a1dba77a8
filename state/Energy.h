#pragma once

#include <optional>
#include <string>

namespace bt::Energy {

inline constexpr int kFull = 10;              // what a refill gives; "/10" on the counter
inline constexpr float kFullRecovery = 1800;  // seconds of the countdown; this value: not started

// The energy counter's text: the amount over a full refill ("7/10").
[[nodiscard]] std::string Label(int energy);

// Takes one unit for a level. With none left it spends nothing and returns false.
bool TrySpend();
// Full energy and a countdown that has not started: the end of the countdown and the
// extra-energy ad both give this.
void Refill();

// The countdown's seconds left as saved, within 0 to kFullRecovery: a value beyond (a clock set far
// back, a damaged save) is held at the edge, and one that is not a number reads as not started.
[[nodiscard]] float RecoveryLeft();
// Runs the countdown on by `step` seconds and saves it, with the moment it stands for, so that a
// relaunch after a kill counts only the time since as time away. The countdown steps in whole
// milliseconds, which a float holds exactly over the whole countdown: every step moves it. Gives
// the seconds left, at or below 0 once it has run out.
float CountDown(float step);
// One step of the town's clock: with no energy the countdown runs on by `step` and the seconds
// left before the step are given, for the counter; the step that ends it refills and gives
// nothing, as does any step while there is energy.
std::optional<float> Tick(float step);
// Takes time away off a running countdown (negative when the clock was set back) and saves it
// with the moment it stands for.
void TakeOffTimeAway(double seconds);

}  // namespace bt::Energy
