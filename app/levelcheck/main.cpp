// The level check: a built-in player plays one level headless with several seeds; it prints one
// summary line of what came of them (and, asked, one line a seed), plus a line for every ball
// seen outside the arena. `make levels` runs every level with both players and judges the table
// (tools/levels/check_levels.py).
#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "app/levelcheck/LevelRun.h"

namespace {

using bt::LevelRun;
using bt::RunResult;

void PrintEscapes(const LevelRun& run, const RunResult& r) {
    for (const bt::Escape& e : r.escapes)
        std::printf(
            "outside level %d player %s bonus %d seed %llu after %.2f at %.2f %.2f velocity %.2f "
            "%.2f kind %s age %.2f born %.2f %.2f velocity %.2f %.2f paddle %.2f\n",
            run.level, std::string(bt::PlayerName(run.player)).c_str(), run.bonus,
            static_cast<unsigned long long>(run.seed), e.afterLaunch, e.position.x, e.position.y,
            e.velocity.x, e.velocity.y, e.kind.c_str(), e.age, e.bornAt.x, e.bornAt.y,
            e.bornVelocity.x, e.bornVelocity.y, e.paddleX);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"A built-in player plays one level headless with seeds 1 to SEEDS.",
                 "level_check"};
    LevelRun run;
    int seeds = 5;
    std::string player = "auto";
    bool each = false;
    cli.add_option("LEVEL", run.level, "the level, 1 to 100")
        ->required()
        ->check(CLI::Range(1, 100));
    cli.add_option("SEEDS", seeds, "how many seeds, from 1 (default 5)")
        ->check(CLI::Range(1, 100000));
    cli.add_option("--player", player, "auto (the default) or person")
        ->check(CLI::IsMember({"auto", "person"}));
    cli.add_option("--bonus", run.bonus, "the town's level time bonus in seconds (default 0)")
        ->check(CLI::Range(0, 3600));
    cli.add_flag("--each", each, "a line for every seed as well");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", cli.help().c_str());
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "level_check: %s\n\n%s", e.what(), cli.help().c_str());
        return 2;
    }
    run.player = *bt::PlayerKindNamed(player);

    int wins = 0;
    int stars = 0;
    int threeStars = 0;
    int timeouts = 0;
    int lost = 0;
    int early = 0;
    int outside = 0;
    std::vector<double> clears;
    for (int seed = 1; seed <= seeds; ++seed) {
        run.seed = static_cast<uint64_t>(seed);
        RunResult r = bt::Play(run);
        wins += r.won;
        stars += r.stars;
        threeStars += r.stars == 3;
        timeouts += r.timedOut;
        lost += r.ballsLost;
        early += r.earlyLoss;
        outside += static_cast<int>(r.escapes.size());
        if (r.won) clears.push_back(r.seconds);
        if (each)
            std::printf(
                "seed %d won %d stars %d seconds %.1f timeout %d lost %d early %d outside %zu\n",
                seed, r.won, r.stars, r.seconds, r.timedOut, r.ballsLost, r.earlyLoss,
                r.escapes.size());
        PrintEscapes(run, r);
    }
    // Counts are of seeds (balls for `outside`); stars and lost are means a seed, a loss
    // counting no stars; median is the middle clear time of the wins, "-" with none.
    std::array<char, 32> median{'-'};
    if (!clears.empty()) std::snprintf(median.data(), median.size(), "%.1f", Median(clears));
    std::printf(
        "level %d player %s bonus %d seeds %d wins %d stars %.3f three %d timeouts %d lost %.3f "
        "median %s early %d outside %d\n",
        run.level, player.c_str(), run.bonus, seeds, wins, static_cast<double>(stars) / seeds,
        threeStars, timeouts, static_cast<double>(lost) / seeds, median.data(), early, outside);
    return 0;
}
