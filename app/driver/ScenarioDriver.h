#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Services.h"
#include "app/driver/ScriptParser.h"
#include "platform/ads/AdNetwork.h"
#include "platform/clock/FakeClock.h"
#include "platform/core/Object.h"
#include "platform/core/Vec.h"

namespace bt {

class AutoPlayer;
class GameApp;
class HeadlessBackend;
class PrefStore;

// Plays a scenario script against the real game, headless: the store, clock and scripted input
// are the driver's, everything else is the game's own. Exit codes: 0 every expectation held,
// 1 one failed, 2 the script is wrong.
class ScenarioDriver {
  public:
    struct Options {
        std::filesystem::path script;
        std::optional<std::filesystem::path> dataDir;  // none: a temporary one, removed at exit
        uint64_t seed = 1;
        Vec2 size{1080, 1920};
        std::string locale = "en-US";
    };
    explicit ScenarioDriver(Options options);
    ~ScenarioDriver();

    int Run();

  private:
    void Execute(const ScriptLine& line);
    // Returns whether the condition words (from `first` on) hold; `got` says what was found.
    bool Evaluate(const ScriptLine& line, size_t first, size_t last, std::string& got);
    void StartApp(int scene);
    void EnsureStarted();
    void RunFrame();
    void Dump() const;
    void Ads(const ScriptLine& line);
    HeadlessBackend& backend();

    Options options_;
    std::filesystem::path tempDir_;
    std::unique_ptr<PrefStore> store_;
    FakeClock clock_;
    std::optional<Services> services_;
    // What the ad network does until the app starts; then the network's own settings.
    AdNetworkSettings ads_;
    std::unique_ptr<GameApp> app_;
    HeadlessBackend* backend_ = nullptr;
    Weak<AutoPlayer> player_;
    int passed_ = 0;
    int failed_ = 0;
    bool quit_ = false;
};

}  // namespace bt
