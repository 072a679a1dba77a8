#pragma once

#include <deque>
#include <optional>

#include "platform/core/Vec.h"

namespace bt {

// What a watcher has seen of one moving thing: where it was at each look, and nothing else. It
// guesses the motion from the straight run the latest looks lie on, so it knows of a bounce only
// once it has seen the thing come off it.
class SeenPath {
  public:
    struct Guess {
        double time = 0;  // of the latest look the guess rests on
        Vec2 position;
        Vec2 velocity;        // world units per second
        double runSince = 0;  // when the straight run it lies on was first seen: names the run
    };
    // Where it lands on the line y = lineY and when, folding off the side walls.
    struct Landing {
        float x = 0;
        double time = 0;
        double runSince = 0;  // of the guess it comes from
    };

    // A look at `time`, later than every earlier one.
    void See(double time, Vec2 position);
    // The guess from the looks up to `time`; nothing before two different positions of one run.
    [[nodiscard]] std::optional<Guess> GuessAt(double time) const;
    // Where the guess at `time` lands, when it is falling and still above the line.
    [[nodiscard]] std::optional<Landing> LandingAt(double time, float lineY) const;
    // Looks before `time` that no guess from then on needs.
    void ForgetBefore(double time);
    [[nodiscard]] double lastSeen() const { return looks_.empty() ? -1 : looks_.back().time; }

  private:
    struct Look {
        double time = 0;
        Vec2 position;
    };
    std::deque<Look> looks_;
};

}  // namespace bt
