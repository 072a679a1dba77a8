#pragma once

namespace bt::Energy {

inline constexpr int kFull = 10;              // what a refill gives; "/10" on the counter
inline constexpr float kFullRecovery = 1800;  // seconds of the countdown; this value: not started

// Takes one unit for a level. With none left it spends nothing and returns false.
bool TrySpend();
// Full energy and a countdown that has not started: the end of the countdown and the
// extra-energy ad both give this.
void Refill();

// The countdown's seconds left as saved, within 0 to 1800: a value beyond (a clock set far back,
// a damaged save) is held at the edge, and one that is not a number reads as not started.
[[nodiscard]] float RecoveryLeft();
// Runs the countdown on by `step` seconds and saves it, with the moment it stands for, so that a
// relaunch after a kill counts only the time since as time away. The countdown steps in whole
// milliseconds, which a float holds exactly up to 1800 s: every step moves it. Gives the seconds
// left, at or below 0 once it has run out.
float CountDown(float step);
// Takes time away off a running countdown (negative when the clock was set back) and saves it
// with the moment it stands for.
void TakeOffTimeAway(double seconds);

}  // namespace bt::Energy
