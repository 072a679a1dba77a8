#include "app/driver/ScenarioDriver.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <variant>

#include "app/GameApp.h"
#include "app/driver/Condition.h"
#include "app/driver/ConditionProbe.h"
#include "app/driver/ObjectFinder.h"
#include "app/driver/SceneDump.h"
#include "app/driver/ScriptError.h"
#include "app/driver/UiProbe.h"
#include "level/AutoPlayer.h"
#include "platform/backend/headless/HeadlessAudioDevice.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/clock/Culture.h"
#include "platform/core/Time.h"
#include "platform/prefs/PrefStore.h"

namespace bt {

namespace {

constexpr float kFrame = 1.0f / 60;

}  // namespace

ScenarioDriver::ScenarioDriver(Options options) : options_(std::move(options)) {}

ScenarioDriver::~ScenarioDriver() {
    app_.reset();
    services_.reset();
    store_.reset();
    if (!tempDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(tempDir_, ec);
    }
}

int ScenarioDriver::Run() {
    std::vector<ScriptCommand> commands;
    try {
        std::ifstream in(options_.script, std::ios::binary);
        if (!in) throw ScriptError(0, "cannot read script " + options_.script.string());
        std::stringstream text;
        text << in.rdbuf();
        commands = ReadScript(text.str());
    } catch (const ScriptError& e) {
        std::cerr << "error line " << e.line() << ": " << e.what() << "\n";
        return 2;
    }

    if (options_.dataDir) {
        store_ = PrefStore::Open(*options_.dataDir);
    } else {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "bricktown-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
        tempDir_ = pattern;
        store_ = PrefStore::Open(tempDir_);
    }
    services_.emplace(*store_, clock_, Culture::Get(options_.locale));

    for (const ScriptCommand& command : commands) {
        try {
            Execute(command);
        } catch (const ScriptError& e) {
            std::cerr << "error line " << e.line() << ": " << e.what() << "\n";
            return 2;
        }
        if (failed_ > 0 || quit_) break;
    }
    std::cout << passed_ << " passed, " << failed_ << " failed\n";
    return failed_ > 0 ? 1 : 0;
}

void ScenarioDriver::StartApp(int scene) {
    auto backend = std::make_unique<HeadlessBackend>(options_.size);
    backend_ = backend.get();
    // Headless, nobody watches a countdown: the script says when an ad has paid.
    ads_.countdownPays = false;
    app_ = std::make_unique<GameApp>(std::move(backend), options_.seed, ads_);
    app_->Start(scene);
    RunFrame();
}

void ScenarioDriver::EnsureStarted() {
    if (!app_) StartApp(0);
}

void ScenarioDriver::RunFrame() {
    backend_->Advance(kFrame);
    app_->engine().Frame(kFrame);
    if (app_->engine().quitRequested()) quit_ = true;
}

void ScenarioDriver::Execute(const ScriptCommand& command) {
    std::visit(
        [&]<class C>(const C& c) {
            if constexpr (!script::RunsBeforeStart<C>) EnsureStarted();
            Do(c, command.line);
        },
        command.command);
}

void ScenarioDriver::Do(const script::PrefsSet& c, int) {
    if (auto* i = std::get_if<int32_t>(&c.value))
        store_->SetInt(c.key, *i);
    else if (auto* f = std::get_if<float>(&c.value))
        store_->SetFloat(c.key, *f);
    else
        store_->SetString(c.key, std::get<std::string>(c.value));
}

void ScenarioDriver::Do(const script::PrefsDelete& c, int) {
    store_->DeleteKey(c.key);
}

void ScenarioDriver::Do(const script::ClockSet& c, int) {
    clock_.Set(c.moment);
}

void ScenarioDriver::Do(const script::ClockAdvance& c, int) {
    clock_.Advance(c.seconds);
}

AdNetworkSettings& ScenarioDriver::adSettings() {
    return app_ ? AdNetwork::settings() : ads_;
}

void ScenarioDriver::Do(const script::AdsFill& c, int) {
    adSettings().fill = c.on;
}

void ScenarioDriver::Do(const script::AdsLatency& c, int) {
    adSettings().latency = c.seconds;
}

void ScenarioDriver::Do(const script::LoadScene& c, int) {
    if (!app_) {
        StartApp(c.index);
    } else {
        app_->engine().scenes().LoadScene(c.index);
        RunFrame();
    }
}

void ScenarioDriver::Do(const script::Frames& c, int) {
    for (int i = c.count; i > 0 && !quit_; --i) RunFrame();
}

void ScenarioDriver::Do(const script::Wait& c, int) {
    double target = Time::unscaledTime + c.seconds - 1e-6;
    while (Time::unscaledTime < target && !quit_) RunFrame();
}

void ScenarioDriver::Do(const script::Expect& c, int line) {
    std::string got;
    bool held = Holds(c.condition, line, got);
    Report(c.condition, line, held, got);
}

void ScenarioDriver::Do(const script::Until& c, int line) {
    std::string got;
    bool held = Holds(c.condition, line, got);
    double limit = Time::unscaledTime + c.within + 1e-6;
    while (!held && !quit_ && Time::unscaledTime < limit) {
        RunFrame();
        held = Holds(c.condition, line, got);
    }
    Report(c.condition, line, held, got);
}

bool ScenarioDriver::Holds(const Condition& condition, int line, std::string& got) {
    return ConditionProbe::Holds(
        condition, line,
        {*store_, static_cast<HeadlessAudioDevice&>(backend_->audio()), app_->engine().scenes()},
        got);
}

void ScenarioDriver::Report(const Condition& condition, int line, bool held,
                            const std::string& got) {
    if (held) {
        ++passed_;
        std::cout << "ok line " << line << ": " << condition.source << "\n";
    } else {
        ++failed_;
        std::cout << "FAIL line " << line << ": expected " << condition.source << ", got " << got
                  << "\n";
    }
}

void ScenarioDriver::Do(const script::Press& c, int line) {
    std::vector<GameObject*> buttons = ConditionProbe::ActiveButtons(c.name);
    if (buttons.size() != 1)
        throw ScriptError(line, std::to_string(buttons.size()) + " active buttons named " + c.name +
                                    " (want exactly one)");
    UiProbe::Press(*buttons.front());
}

void ScenarioDriver::Do(const script::Tap& c, int line) {
    Vec2 at = UiProbe::ScreenCenter(ObjectFinder::FindOne(c.name, line));
    backend_->QueuePointerDown(at);
    RunFrame();
    backend_->QueuePointerUp(at);
    RunFrame();
}

void ScenarioDriver::Do(const script::PointerDown& c, int) {
    backend_->QueuePointerDown(UiProbe::WorldToScreen(c.world));
    RunFrame();
}

void ScenarioDriver::Do(const script::PointerMove& c, int) {
    backend_->QueuePointerMove(UiProbe::WorldToScreen(c.world));
    RunFrame();
}

void ScenarioDriver::Do(const script::PointerUp&, int) {
    backend_->QueuePointerUp(Input::mousePosition());
    RunFrame();
}

void ScenarioDriver::Do(const script::KeyPress& c, int) {
    backend_->QueueKeyPress(c.key);
    RunFrame();
}

void ScenarioDriver::Do(const script::App& c, int) {
    backend_->QueueAppEvents(c.events);
    RunFrame();
}

void ScenarioDriver::Do(const script::AdsReward&, int line) {
    if (!AdNetwork::RewardOnScreen()) throw ScriptError(line, "no ad on screen that can still pay");
    // Like a tap: the ad's events reach the game in the next frame.
    RunFrame();
}

void ScenarioDriver::Do(const script::AdsClose&, int line) {
    if (!AdNetwork::CloseOnScreen()) throw ScriptError(line, "no ad on screen");
    RunFrame();
}

void ScenarioDriver::Do(const script::Autoplay& c, int) {
    if (c.on && !player_) player_ = &AutoPlayer::Create();
    if (!c.on && player_) {
        GameObject::Destroy(player_->gameObject());
        player_.reset();
    }
}

void ScenarioDriver::Do(const script::SoundsClear&, int) {
    static_cast<HeadlessAudioDevice&>(backend_->audio()).ClearPlayed();
}

void ScenarioDriver::Do(const script::Dump&, int) {
    std::cout << SceneDump(app_->engine().scenes(), *store_) << "\n";
}

}  // namespace bt
