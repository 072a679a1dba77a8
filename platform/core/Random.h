#pragma once

#include <cstdint>
#include <random>

namespace bt {

// The one random source of the game; seeded once per run so a seed replays a run exactly.
class Random {
  public:
    static void Seed(uint64_t seed) { Engine().seed(seed); }
    // Integer from a to b, both included.
    static int Range(int a, int b) {
        if (b < a) std::swap(a, b);
        return std::uniform_int_distribution<int>(a, b)(Engine());
    }
    // Float uniform in [a, b).
    static float Range(float a, float b) {
        if (a == b) return a;
        return std::uniform_real_distribution<float>(a, b)(Engine());
    }
    static float value() { return Range(0.0f, 1.0f); }

  private:
    static std::mt19937_64& Engine() {
        static std::mt19937_64 engine(1);
        return engine;
    }
};

}  // namespace bt
