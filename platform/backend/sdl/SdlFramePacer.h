#pragma once

namespace bt {

// Seconds on SDL's monotonic high-resolution clock.
[[nodiscard]] double SdlSeconds();
// Sleeps until that moment of the clock; returns at once when it has passed.
void SleepUntil(double seconds, double (*clock)() = SdlSeconds);

// Frames at a steady rate: each frame is due one period after the one before was due, not after
// it ended, so neither a sleep's overshoot nor the rounding of a period to whole milliseconds
// adds up from frame to frame. A frame that starts more than a period late, or at a new rate,
// starts the count again from itself rather than rushing to catch up.
class SdlFramePacer {
  public:
    explicit SdlFramePacer(double (*clock)() = SdlSeconds) : clock_(clock) {}

    // When the frame under way will be due, for a frame that started at `frameStart`: one period
    // after the last paced frame was due, or at once for a frame that started more than a period
    // after that (late, or not paced at all).
    [[nodiscard]] double NextDue(double frameStart) const;
    // Sleeps until the frame that started at `frameStart` is due at `fps` frames a second.
    void Pace(double frameStart, int fps);

  private:
    double (*clock_)();
    double due_ = 0;     // when the last paced frame was due
    double period_ = 0;  // its period; 0: none paced yet
};

}  // namespace bt
