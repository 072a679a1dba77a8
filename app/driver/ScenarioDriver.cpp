#include "app/driver/ScenarioDriver.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <variant>

#include "app/GameApp.h"
#include "app/driver/Condition.h"
#include "app/driver/ConditionProbe.h"
#include "app/driver/ObjectFinder.h"
#include "app/driver/SceneDump.h"
#include "app/driver/ScriptError.h"
#include "app/driver/UiProbe.h"
#include "level/BuiltInPlayer.h"
#include "platform/backend/headless/HeadlessAudioDevice.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/clock/Culture.h"
#include "platform/prefs/PrefStore.h"
#include "platform/text/Escaped.h"

namespace bt {

namespace {

constexpr float kFrame = 1.0f / 60;
// Far beyond any script a person or a test writes; a bigger file is a mistake, and reading it
// whole would only run out of memory.
constexpr off_t kMaxScriptBytes = 16 << 20;

std::string SystemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// The whole script file. Only a regular file will do: a directory reads as an empty script that
// passes, and a FIFO or a device may never end. It is opened without blocking and checked on the
// open descriptor, so nothing can swap the file in between.
std::string ReadScriptFile(const std::filesystem::path& path) {
    const std::string name = path.string();
    int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw ScriptError(0, SystemError("cannot read script " + name));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw ScriptError(0, SystemError("cannot read script " + name));
    if (!S_ISREG(info.st_mode)) throw ScriptError(0, "script " + name + " is not a regular file");
    const auto tooLong = [&] {
        return ScriptError(0, "script " + name + " is longer than " +
                                  std::to_string(kMaxScriptBytes >> 20) + " MiB");
    };
    if (info.st_size > kMaxScriptBytes) throw tooLong();
    std::string text;
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            throw ScriptError(0, SystemError("cannot read script " + name));
        }
        text.append(buffer, static_cast<size_t>(n));
        // The file may grow while it is read.
        if (text.size() > static_cast<size_t>(kMaxScriptBytes)) throw tooLong();
    }
    return text;
}

// The script's own words are quoted in the message: escaped, so that no byte of the file reaches
// the terminal raw.
void ReportError(const ScriptError& e) {
    std::cerr << "error line " << e.line() << ": " << Escaped(e.message()) << "\n";
}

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
        commands = ReadScript(ReadScriptFile(options_.script));
        // An empty file (a script cut short, a redirect gone wrong) would pass with nothing
        // checked.
        if (commands.empty())
            throw ScriptError(0, "script " + options_.script.string() + " has no commands");
    } catch (const ScriptError& e) {
        ReportError(e);
        return 2;
    }

    if (!Begin()) return 2;
    for (const ScriptCommand& command : commands) {
        try {
            if (!Step(command)) break;
        } catch (const ScriptError& e) {
            ReportError(e);
            return 2;
        }
    }
    std::cout << passed_ << " passed, " << failed_ << " failed\n";
    return failed_ > 0 ? 1 : 0;
}

bool ScenarioDriver::Begin() {
    // A store that cannot be opened is the command line's or the machine's fault, not the
    // script's: it is refused like a wrong command line.
    try {
        OpenStore();
    } catch (const std::exception& e) {
        std::cerr << "bricktown: " << e.what() << "\n";
        return false;
    }
    services_.emplace(*store_, clock_, Culture::Get(options_.locale));
    return true;
}

bool ScenarioDriver::Step(const ScriptCommand& command) {
    Execute(command);
    return failed_ == 0 && !quit_;
}

void ScenarioDriver::OpenStore() {
    if (options_.dataDir) {
        store_ = PrefStore::Open(*options_.dataDir);
        return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "bricktown-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error(SystemError("cannot make a temporary directory " + pattern));
    tempDir_ = pattern;
    store_ = PrefStore::Open(tempDir_);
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

void ScenarioDriver::Do(const script::PrefsSet& c, int line) {
    // A store that cannot take the write stops the script as a wrong one does (exit 2).
    try {
        if (auto* i = std::get_if<int32_t>(&c.value))
            store_->SetInt(c.key, *i);
        else if (auto* f = std::get_if<float>(&c.value))
            store_->SetFloat(c.key, *f);
        else
            store_->SetString(c.key, std::get<std::string>(c.value));
    } catch (const std::runtime_error& e) {
        throw ScriptError(line, e.what());
    }
}

void ScenarioDriver::Do(const script::PrefsDelete& c, int line) {
    try {
        store_->DeleteKey(c.key);
    } catch (const std::runtime_error& e) {
        throw ScriptError(line, e.what());
    }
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

// Waiting counts the backend's real time, not the game's: a paused app runs no frames and its
// clocks stand, as on a phone in the background, yet the wait still comes to an end.
void ScenarioDriver::Do(const script::Wait& c, int) {
    double target = backend_->Seconds() + c.seconds - 1e-6;
    while (backend_->Seconds() < target && !quit_) RunFrame();
}

void ScenarioDriver::Do(const script::Expect& c, int line) {
    std::string got;
    bool held = Holds(c.condition, line, got);
    Report(c.condition, line, held, got);
}

void ScenarioDriver::Do(const script::Until& c, int line) {
    std::string got;
    bool held = Holds(c.condition, line, got);
    double limit = backend_->Seconds() + c.within + 1e-6;
    while (!held && !quit_ && backend_->Seconds() < limit) {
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

Vec2 ScenarioDriver::OnScreen(Vec2 world, int line) const {
    char point[64];
    std::snprintf(point, sizeof point, "point (%g, %g)", world.x, world.y);
    return Checked(UiProbe::WorldToScreen(world), line, point);
}

// Every point the pointer is sent to is a pixel of the screen: anything else is no place a
// finger can touch, and the physics it reaches wants finite numbers.
Vec2 ScenarioDriver::Checked(Vec2 screen, int line, const std::string& what) const {
    if (!UiProbe::OnScreen(screen))
        throw ScriptError(line, what + " is off the " + std::to_string(int(options_.size.x)) + "x" +
                                    std::to_string(int(options_.size.y)) + " screen");
    return screen;
}

void ScenarioDriver::Do(const script::Tap& c, int line) {
    Vec2 at = Checked(UiProbe::ScreenCenter(ObjectFinder::FindOne(c.name, line)), line,
                      "the centre of " + c.name);
    backend_->QueuePointerDown(at);
    RunFrame();
    backend_->QueuePointerUp(at);
    RunFrame();
}

void ScenarioDriver::Do(const script::PointerDown& c, int line) {
    backend_->QueuePointerDown(OnScreen(c.world, line));
    RunFrame();
}

void ScenarioDriver::Do(const script::PointerMove& c, int line) {
    backend_->QueuePointerMove(OnScreen(c.world, line));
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
    if (player_ && (!c.on || playerKind_ != c.player)) {
        GameObject::Destroy(player_->gameObject());
        player_.reset();
    }
    if (c.on && !player_) {
        player_ = &CreatePlayer(c.player, options_.seed);
        playerKind_ = c.player;
    }
}

void ScenarioDriver::Do(const script::SoundsClear&, int) {
    static_cast<HeadlessAudioDevice&>(backend_->audio()).ClearPlayed();
}

void ScenarioDriver::Do(const script::Dump&, int) {
    std::cout << SceneDump(app_->engine().scenes(), *store_) << "\n";
}

}  // namespace bt
