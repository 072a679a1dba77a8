#pragma once

#include <optional>

namespace bt {

// The app-wide vibration switch. The desktop has no vibration motor, so a request is only
// remembered; while the switch is off requests are dropped, as a phone would.
class Haptics {
  public:
    Haptics() = delete;

    static void SetEnabled(bool enable);
    [[nodiscard]] static bool enabled();
    // Asks for a vibration of `ms` milliseconds; ignored while haptics are off.
    static void Vibrate(int ms);
    // Length of the last vibration that went through, if any since start-up (or Reset).
    [[nodiscard]] static std::optional<int> lastVibrationMs();
    // Back to the start-up state: on, nothing requested.
    static void Reset();
};

}  // namespace bt
