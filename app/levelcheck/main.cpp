// The level check: the built-in player plays one level headless with several seeds and prints,
// per seed, whether it won, the stars and the time used. `make levels` runs every level and
// judges the table (tools/levels/check_levels.sh).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "app/Services.h"
#include "level/AutoPlayer.h"
#include "level/BlockManager.h"
#include "level/LevelState.h"
#include "level/UIManager.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/clock/FakeClock.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr double kGiveUpAfter = 400;  // seconds of game time; every level ends by 300 s plus bonus

struct Result {
    bool won = false;
    int stars = 0;
    double seconds = 0;
};

Result Play(int level, int seed) {
    auto store = bt::PrefStore::InMemory();
    bt::FakeClock clock;
    const bt::Services services(*store, clock);
    bt::PlayerPrefs::SetInt("Level", level);
    Result result;
    {
        bt::GameApp app(std::make_unique<bt::HeadlessBackend>(), static_cast<uint64_t>(seed));
        app.Start(2);
        bt::AutoPlayer::Create();
        double started = -1;
        while (bt::Time::time < kGiveUpAfter) {
            app.engine().Frame(kFrame);
            bt::UIManager* ui = bt::UIManager::Instance;
            const bt::LevelState* state = bt::LevelState::Instance;
            if (!ui || !state) continue;
            if (state->gameStart() && started < 0) started = bt::Time::time;
            if (state->gameOver()) {
                result.won = bt::BlockManager::Instance && bt::BlockManager::Instance->blocks <= 0;
                result.stars = result.won ? ui->starNum : 0;
                result.seconds = bt::Time::time - (started < 0 ? 0 : started);
                break;
            }
        }
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: level_check LEVEL [SEEDS]\n");
        return 2;
    }
    int level = std::atoi(argv[1]);
    int seeds = argc > 2 ? std::atoi(argv[2]) : 5;
    if (level < 1 || level > 100 || seeds < 1) {
        std::fprintf(stderr, "level_check: level 1 to 100, seeds at least 1\n");
        return 2;
    }
    int wins = 0;
    int stars = 0;
    double seconds = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        Result r = Play(level, seed);
        wins += r.won;
        stars += r.stars;
        seconds += r.seconds;
    }
    // One line a level: level, wins, seeds, average stars, average seconds used.
    std::printf("%d %d %d %.2f %.1f\n", level, wins, seeds, static_cast<double>(stars) / seeds,
                seconds / seeds);
    return 0;
}
