#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Services.h"
#include "app/driver/ScriptCommand.h"
#include "platform/ads/AdNetwork.h"
#include "platform/clock/FakeClock.h"
#include "platform/core/Object.h"
#include "platform/core/Vec.h"

namespace bt {

class BuiltInPlayer;
class GameApp;
class HeadlessBackend;
class PrefStore;

// Plays a scenario script against the real game, headless: the store, clock and scripted input
// are the driver's, everything else is the game's own. Exit codes: 0 every expectation held,
// 1 one failed, 2 the script, the command line or the data directory is wrong.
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

    // Reads the whole script, then plays it; gives the exit code.
    int Run();

    // For a program that chooses each command as it goes (the soak), in place of Run: Begin
    // opens the store and installs the services (false, with the reason on stderr, when the
    // data directory cannot be used); Step runs one command, throws ScriptError when it cannot
    // run as written and gives false once the run is over (an expectation failed or the app
    // quit).
    [[nodiscard]] bool Begin();
    [[nodiscard]] bool Step(const ScriptCommand& command);

  private:
    // The screen pixel of a world point, or a ScriptError naming it when it is off the screen.
    [[nodiscard]] Vec2 OnScreen(Vec2 world, int line) const;
    [[nodiscard]] Vec2 Checked(Vec2 screen, int line, const std::string& what) const;
    void Execute(const ScriptCommand& command);
    void Do(const script::PrefsSet& c, int line);
    void Do(const script::PrefsDelete& c, int line);
    void Do(const script::ClockSet& c, int line);
    void Do(const script::ClockAdvance& c, int line);
    void Do(const script::AdsFill& c, int line);
    void Do(const script::AdsLatency& c, int line);
    void Do(const script::LoadScene& c, int line);
    void Do(const script::Frames& c, int line);
    void Do(const script::Wait& c, int line);
    void Do(const script::Expect& c, int line);
    void Do(const script::Until& c, int line);
    void Do(const script::Press& c, int line);
    void Do(const script::Tap& c, int line);
    void Do(const script::PointerDown& c, int line);
    void Do(const script::PointerMove& c, int line);
    void Do(const script::PointerUp& c, int line);
    void Do(const script::KeyPress& c, int line);
    void Do(const script::App& c, int line);
    void Do(const script::AdsReward& c, int line);
    void Do(const script::AdsClose& c, int line);
    void Do(const script::Autoplay& c, int line);
    void Do(const script::SoundsClear& c, int line);
    void Do(const script::Dump& c, int line);
    // Whether the condition holds now; `got` says what was found.
    bool Holds(const Condition& condition, int line, std::string& got);
    void Report(const Condition& condition, int line, bool held, const std::string& got);
    // The store in the data directory, or in a fresh temporary one. Throws when neither can be
    // used.
    void OpenStore();
    void StartApp(int scene);
    void EnsureStarted();
    void RunFrame();
    // The ad network's settings: the driver's own until the app starts, then the network's.
    AdNetworkSettings& adSettings();

    Options options_;
    std::filesystem::path tempDir_;
    std::unique_ptr<PrefStore> store_;
    FakeClock clock_;
    std::optional<Services> services_;
    // What the ad network does until the app starts; then the network's own settings.
    AdNetworkSettings ads_;
    std::unique_ptr<GameApp> app_;
    HeadlessBackend* backend_ = nullptr;
    Weak<BuiltInPlayer> player_;
    PlayerKind playerKind_ = PlayerKind::Auto;
    int passed_ = 0;
    int failed_ = 0;
    bool quit_ = false;
};

}  // namespace bt
