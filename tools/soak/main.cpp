// The soak: random valid play through the scenario driver for a number of minutes (or
// commands), meant for the ASan + UBSan build (make soak). A seed gives the same play again.
#include <stdlib.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "app/driver/ScenarioDriver.h"
#include "app/driver/ScriptCommand.h"
#include "app/driver/ScriptError.h"
#include "platform/core/Engine.h"
#include "tools/soak/SoakPlayer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// What the run went through, for the closing report.
struct Tally {
    long commands = 0;
    int appRuns = 0;
    std::map<std::string, long> byCommand;
    std::map<std::string, long> sceneEntries;
    std::string scene;

    void Count(const std::string& line) {
        ++commands;
        // "ads reward" and "app pause" are told apart; for the rest the command word will do.
        std::string word = line.substr(0, line.find(' '));
        if (word == "ads" || word == "app") word = line.substr(0, line.find(' ', word.size() + 1));
        ++byCommand[word];
        if (!bt::Engine::HasCurrent()) return;
        const std::string& now = bt::Engine::Current().scenes().activeScene().name();
        if (now != scene) ++sceneEntries[now];
        scene = now;
    }
};

void Report(uint64_t seed, const Tally& tally, double seconds) {
    std::printf("soak: seed %llu: %ld commands in %.0f s over %d runs of the app\n",
                static_cast<unsigned long long>(seed), tally.commands, seconds, tally.appRuns);
    std::printf("soak: scenes entered:");
    for (const auto& [name, n] : tally.sceneEntries) std::printf(" %s %ld", name.c_str(), n);
    std::printf("\nsoak: commands:");
    for (const auto& [word, n] : tally.byCommand) std::printf(" %s %ld", word.c_str(), n);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Random valid play through the scenario driver.", "soak"};
    double minutes = 10;
    std::optional<uint64_t> seed;
    std::optional<long> limit;
    std::string logPath;
    cli.add_option("--minutes", minutes, "how long to play (default 10)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", seed, "the seed of the play (default: a fresh one, printed)");
    cli.add_option("--commands", limit, "stop after this many commands")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--log", logPath, "write the lines of the app's current run to this file");
    CLI11_PARSE(cli, argc, argv);

    const uint64_t base = seed.value_or(std::random_device{}());
    std::printf("soak: seed %llu (the same play again: --seed %llu)\n",
                static_cast<unsigned long long>(base), static_cast<unsigned long long>(base));
    std::fflush(stdout);

    std::string pattern = (fs::temp_directory_path() / "bricktown-soak-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("soak: cannot make a data directory");
        return 2;
    }
    const fs::path dataDir = pattern;
    // The driver's dumps would drown the report; the store stays between runs of the app, as on
    // a phone.
    std::cout.rdbuf(nullptr);

    bt::SoakPlayer player(base);
    Tally tally;
    const auto start = Clock::now();
    const auto deadline = start + std::chrono::duration<double>(minutes * 60);
    auto going = [&] { return (!limit || tally.commands < *limit) && Clock::now() < deadline; };
    int status = 0;
    while (going() && status == 0) {
        ++tally.appRuns;
        player.NewRun();
        bt::ScenarioDriver driver({{}, dataDir, base + tally.appRuns, {1080, 1920}, "en-US"});
        if (!driver.Begin()) {
            status = 2;
            break;
        }
        std::ofstream log;
        if (!logPath.empty()) log.open(logPath, std::ios::trunc);
        int lineNo = 0;
        for (bool running = true; running && going();) {
            // Each run of the app begins in a scene of its own choosing, as the driver allows.
            std::string text = lineNo == 0 ? player.FirstLine() : player.Next();
            ++lineNo;
            if (log.is_open()) log << text << std::endl;
            try {
                std::vector<bt::ScriptLine> lines = bt::ParseScript(text);
                lines.at(0).line = lineNo;
                running = driver.Step(bt::ReadCommand(lines.at(0)));
            } catch (const bt::ScriptError& e) {
                std::fprintf(stderr, "soak: run %d line %d '%s' was refused: %s\n", tally.appRuns,
                             lineNo, text.c_str(), e.what());
                status = 1;
                break;
            }
            tally.Count(text);
        }
    }
    Report(base, tally, std::chrono::duration<double>(Clock::now() - start).count());
    std::error_code ignored;
    fs::remove_all(dataDir, ignored);
    return status;
}
