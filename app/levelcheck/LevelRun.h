#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "level/PlayerKind.h"
#include "platform/core/Vec.h"

namespace bt {

// One level played headless from its opening to its end by a built-in player, watched frame by
// frame: how it ended, and every ball that fell out or was seen where no ball can be.
struct LevelRun {
    int level = 1;
    PlayerKind player = PlayerKind::Auto;
    int bonus = 0;  // the town's level time bonus, seconds
    uint64_t seed = 1;
};

// A ball seen outside the arena, at the first frame it was.
struct Escape {
    double afterLaunch = 0;  // seconds since the level's first launch
    Vec2 position;
    Vec2 velocity;
    std::string kind;  // "normal", "destroy" or the kind's number
    double age = 0;    // seconds since the ball was first seen
    Vec2 bornAt;       // where and how fast it was first seen
    Vec2 bornVelocity;
    float paddleX = 0;
};

struct RunResult {
    bool won = false;
    bool timedOut = false;
    int stars = 0;
    double seconds = 0;  // of level clock used, from the start of play to the end
    int ballsLost = 0;
    bool earlyLoss = false;  // a ball fell out within 2 s of the first launch
    std::vector<Escape> escapes;
};

[[nodiscard]] RunResult Play(const LevelRun& run);

}  // namespace bt
