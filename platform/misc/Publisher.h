#pragma once

namespace bt {

// Stand-in for the publisher SDK, which has no desktop build: its one setup call only counts
// that it ran, so tests can see the data holder made it exactly when expected.
class Publisher {
  public:
    Publisher() = delete;

    // The SDK's single setup call; safe to repeat.
    static void Setup();
    // How many times Setup ran since start-up (or since Reset).
    [[nodiscard]] static int setupCalls();
    static void Reset();
};

}  // namespace bt
