#pragma once

namespace bt {

// Game time as components see it. The engine fills it each frame; timeScale is the game's to set.
// While the engine holds the game still (an ad on screen), scaled time stands whatever the scale.
struct Time {
    static inline float deltaTime = 0;          // scaled seconds of this frame
    static inline float unscaledDeltaTime = 0;  // real seconds of this frame
    static inline float fixedDeltaTime = 0.02f;
    static inline float timeScale = 1;
    static inline double time = 0;          // scaled seconds since start
    static inline double unscaledTime = 0;  // real seconds since start
    static inline long frameCount = 0;
    static inline long fixedStepCount = 0;  // fixed steps taken since start
    // How far the frame has got from the last fixed step towards the next, 0..1: where what the
    // steps move is drawn between the poses of the last two.
    static inline float fixedStepFraction = 1;
    static void Reset() {
        deltaTime = unscaledDeltaTime = 0;
        fixedDeltaTime = 0.02f;
        timeScale = 1;
        time = unscaledTime = 0;
        frameCount = 0;
        fixedStepCount = 0;
        fixedStepFraction = 1;
    }
};

}  // namespace bt
