#include "app/driver/ScenarioDriver.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/GameApp.h"
#include "app/driver/Condition.h"
#include "app/driver/ObjectFinder.h"
#include "app/driver/SceneDump.h"
#include "app/driver/ScriptError.h"
#include "app/driver/ScriptWords.h"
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

// The scripted clock's moment: YYYY-MM-DDTHH:MM:SS.
DateTime ParseMoment(const ScriptLine& line, size_t index) {
    const std::string& w = ScriptWords::Word(line, index);
    DateTime d;
    char t = 0;
    char dash1 = 0, dash2 = 0, colon1 = 0, colon2 = 0;
    std::istringstream in(w);
    in >> d.year >> dash1 >> d.month >> dash2 >> d.day >> t >> d.hour >> colon1 >> d.minute >>
        colon2 >> d.second;
    if (!in || in.peek() != EOF || dash1 != '-' || dash2 != '-' || t != 'T' || colon1 != ':' ||
        colon2 != ':' || !d.IsValid())
        throw ScriptError(line.line, "bad moment '" + w + "' (want YYYY-MM-DDTHH:MM:SS)");
    return d;
}

std::optional<Key> KeyNamed(const std::string& name) {
    if (name == "Escape") return Key::Escape;
    if (name == "Space") return Key::Space;
    if (name == "Left") return Key::Left;
    if (name == "Right") return Key::Right;
    if (name == "F11") return Key::F11;
    return std::nullopt;
}

// Checks a line's shape before anything runs, so a wrong script fails without side effects.
void Validate(const ScriptLine& line) {
    using namespace ScriptWords;
    const std::string& cmd = Word(line, 0);
    auto sub = [&](std::initializer_list<const char*> allowed) {
        const std::string& w = Word(line, 1);
        for (const char* a : allowed)
            if (w == a) return w;
        throw ScriptError(line.line, "unknown " + cmd + " command '" + w + "'");
    };
    if (cmd == "prefs") {
        if (sub({"set", "delete"}) == "set") {
            ExpectCount(line, 4);
            if (!line.words[3].quoted) (void)Number(line, 3);
        } else {
            ExpectCount(line, 3);
        }
    } else if (cmd == "clock") {
        if (sub({"set", "advance"}) == "set")
            (void)ParseMoment(line, 2);
        else
            (void)Number(line, 2);
        ExpectCount(line, 3);
    } else if (cmd == "scene") {
        int n = Integer(line, 1);
        if (n < 0 || n > 2) throw ScriptError(line.line, "no scene " + std::to_string(n));
        ExpectCount(line, 2);
    } else if (cmd == "frames" || cmd == "wait") {
        if (Number(line, 1) < 0) throw ScriptError(line.line, cmd + " needs a count >= 0");
        if (cmd == "frames") (void)Integer(line, 1);
        ExpectCount(line, 2);
    } else if (cmd == "until") {
        size_t n = line.words.size();
        bool within = n >= 3 && line.words[n - 2].text == "within";
        if (within) (void)Number(line, n - 1);
        (void)Condition::Parse(line, 1, within ? n - 2 : n);
    } else if (cmd == "expect") {
        (void)Condition::Parse(line, 1, line.words.size());
    } else if (cmd == "press" || cmd == "tap") {
        (void)Word(line, 1);
        ExpectCount(line, 2);
    } else if (cmd == "down" || cmd == "move") {
        (void)Number(line, 1);
        (void)Number(line, 2);
        ExpectCount(line, 3);
    } else if (cmd == "up" || cmd == "dump") {
        ExpectCount(line, 1);
    } else if (cmd == "key") {
        if (!KeyNamed(Word(line, 1)))
            throw ScriptError(line.line, "unknown key '" + Word(line, 1) + "'");
        ExpectCount(line, 2);
    } else if (cmd == "app") {
        (void)sub({"pause", "resume", "quit"});
        ExpectCount(line, 2);
    } else if (cmd == "sounds") {
        (void)sub({"clear"});
        ExpectCount(line, 2);
    } else if (cmd == "autoplay") {
        (void)sub({"on", "off"});
        ExpectCount(line, 2);
    } else if (cmd == "ads") {
        const std::string& what = sub({"fill", "latency", "reward", "close"});
        if (what == "fill") {
            const std::string& w = Word(line, 2);
            if (w != "on" && w != "off") throw ScriptError(line.line, "ads fill wants on or off");
            ExpectCount(line, 3);
        } else if (what == "latency") {
            if (Number(line, 2) < 0) throw ScriptError(line.line, "ads latency needs S >= 0");
            ExpectCount(line, 3);
        } else {
            ExpectCount(line, 2);
        }
    } else {
        throw ScriptError(line.line, "unknown command '" + cmd + "'");
    }
}

std::string Shown(const PrefValue& v) {
    if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) {
        std::ostringstream out;
        out << *f;
        return out.str();
    }
    return "\"" + std::get<std::string>(v) + "\"";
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

HeadlessBackend& ScenarioDriver::backend() {
    return *backend_;
}

int ScenarioDriver::Run() {
    std::vector<ScriptLine> lines;
    try {
        std::ifstream in(options_.script, std::ios::binary);
        if (!in) throw ScriptError(0, "cannot read script " + options_.script.string());
        std::stringstream text;
        text << in.rdbuf();
        lines = ParseScript(text.str());
        for (const auto& line : lines) Validate(line);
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

    for (const auto& line : lines) {
        try {
            Execute(line);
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

void ScenarioDriver::Execute(const ScriptLine& line) {
    using namespace ScriptWords;
    const std::string& cmd = line.words[0].text;
    if (cmd == "prefs") {
        const std::string& key = Word(line, 2);
        if (Word(line, 1) == "delete") {
            store_->DeleteKey(key);
        } else if (line.words[3].quoted) {
            store_->SetString(key, line.words[3].text);
        } else if (line.words[3].text.find_first_of(".eE") != std::string::npos) {
            store_->SetFloat(key, static_cast<float>(Number(line, 3)));
        } else {
            store_->SetInt(key, Integer(line, 3));
        }
        return;
    }
    if (cmd == "clock") {
        if (Word(line, 1) == "set")
            clock_.Set(ParseMoment(line, 2));
        else
            clock_.Advance(Number(line, 2));
        return;
    }
    if (cmd == "ads" && (Word(line, 1) == "fill" || Word(line, 1) == "latency")) {
        Ads(line);
        return;
    }
    if (cmd == "scene") {
        int n = Integer(line, 1);
        if (!app_) {
            StartApp(n);
        } else {
            app_->engine().scenes().LoadScene(n);
            RunFrame();
        }
        return;
    }
    EnsureStarted();
    if (cmd == "frames") {
        for (int i = Integer(line, 1); i > 0 && !quit_; --i) RunFrame();
    } else if (cmd == "wait") {
        double target = Time::unscaledTime + Number(line, 1) - 1e-6;
        while (Time::unscaledTime < target && !quit_) RunFrame();
    } else if (cmd == "until" || cmd == "expect") {
        size_t n = line.words.size();
        bool within = cmd == "until" && n >= 3 && line.words[n - 2].text == "within";
        size_t last = within ? n - 2 : n;
        std::string got;
        bool held = Evaluate(line, 1, last, got);
        if (cmd == "until") {
            double limit = Time::unscaledTime + (within ? Number(line, n - 1) : 60.0) + 1e-6;
            while (!held && !quit_ && Time::unscaledTime < limit) {
                RunFrame();
                held = Evaluate(line, 1, last, got);
            }
        }
        auto cond = Condition::Parse(line, 1, last);
        if (held) {
            ++passed_;
            std::cout << "ok line " << line.line << ": " << cond.source << "\n";
        } else {
            ++failed_;
            std::cout << "FAIL line " << line.line << ": expected " << cond.source << ", got "
                      << got << "\n";
        }
    } else if (cmd == "press") {
        std::vector<GameObject*> buttons;
        for (GameObject* o : ObjectFinder::FindAll(Word(line, 1)))
            if (o->activeInHierarchy() && UiProbe::HasButton(*o)) buttons.push_back(o);
        if (buttons.size() != 1)
            throw ScriptError(line.line, std::to_string(buttons.size()) + " active buttons named " +
                                             Word(line, 1) + " (want exactly one)");
        UiProbe::Press(*buttons.front());
    } else if (cmd == "tap") {
        Vec2 at = UiProbe::ScreenCenter(ObjectFinder::FindOne(Word(line, 1), line.line));
        backend_->QueuePointerDown(at);
        RunFrame();
        backend_->QueuePointerUp(at);
        RunFrame();
    } else if (cmd == "down" || cmd == "move") {
        Vec2 at = UiProbe::WorldToScreen(
            {static_cast<float>(Number(line, 1)), static_cast<float>(Number(line, 2))});
        if (cmd == "down")
            backend_->QueuePointerDown(at);
        else
            backend_->QueuePointerMove(at);
        RunFrame();
    } else if (cmd == "up") {
        backend_->QueuePointerUp(Input::mousePosition());
        RunFrame();
    } else if (cmd == "key") {
        backend_->QueueKeyPress(*KeyNamed(Word(line, 1)));
        RunFrame();
    } else if (cmd == "app") {
        const std::string& what = Word(line, 1);
        backend_->QueueAppEvents({what == "pause", what == "resume", what == "quit"});
        RunFrame();
    } else if (cmd == "sounds") {
        static_cast<HeadlessAudioDevice&>(backend_->audio()).ClearPlayed();
    } else if (cmd == "autoplay") {
        bool on = Word(line, 1) == "on";
        if (on && !player_) player_ = &AutoPlayer::Create();
        if (!on && player_) {
            GameObject::Destroy(player_->gameObject());
            player_.reset();
        }
    } else if (cmd == "ads") {
        Ads(line);
    } else if (cmd == "dump") {
        Dump();
    }
}

void ScenarioDriver::Ads(const ScriptLine& line) {
    using namespace ScriptWords;
    const std::string& what = Word(line, 1);
    AdNetworkSettings& settings = app_ ? AdNetwork::settings() : ads_;
    if (what == "fill") {
        settings.fill = Word(line, 2) == "on";
    } else if (what == "latency") {
        settings.latency = Number(line, 2);
    } else {
        bool done = what == "reward" ? AdNetwork::RewardOnScreen() : AdNetwork::CloseOnScreen();
        if (!done)
            throw ScriptError(line.line, what == "reward" ? "no ad on screen that can still pay"
                                                          : "no ad on screen");
        // Like a tap: the ad's events reach the game in the next frame.
        RunFrame();
    }
}

bool ScenarioDriver::Evaluate(const ScriptLine& line, size_t first, size_t last, std::string& got) {
    using Kind = Condition::Kind;
    Condition c = Condition::Parse(line, first, last);
    auto number = [&](double value) {
        std::ostringstream out;
        out << value;
        got = out.str();
        return ScriptWords::Compare(value, c.op, *ScriptWords::TryNumber(c.value.text));
    };
    switch (c.kind) {
        case Kind::PrefAbsent: {
            auto it = store_->All().find(c.subject);
            got = it == store_->All().end() ? "absent" : Shown(it->second);
            return it == store_->All().end();
        }
        case Kind::Pref: {
            auto it = store_->All().find(c.subject);
            if (it == store_->All().end()) {
                got = "absent";
                return false;
            }
            got = Shown(it->second);
            if (auto* s = std::get_if<std::string>(&it->second)) {
                if (!c.value.quoted) return false;
                return (*s == c.value.text) == (c.op == "==");
            }
            if (c.value.quoted) return false;
            double stored = std::holds_alternative<int32_t>(it->second)
                                ? std::get<int32_t>(it->second)
                                : std::get<float>(it->second);
            return ScriptWords::Compare(stored, c.op, *ScriptWords::TryNumber(c.value.text));
        }
        case Kind::Text: {
            GameObject& o = ObjectFinder::FindOne(c.subject, line.line);
            auto text = UiProbe::LabelText(o);
            if (!text) throw ScriptError(line.line, c.subject + " has no label");
            got = "\"" + *text + "\"";
            return (*text == c.value.text) == (c.op == "==");
        }
        case Kind::Active: {
            bool any = false;
            for (GameObject* o : ObjectFinder::FindAll(c.subject))
                any = any || o->activeInHierarchy();
            got = any ? "true" : "false";
            return any == (c.value.text == "true");
        }
        case Kind::Interactable: {
            std::vector<GameObject*> buttons;
            for (GameObject* o : ObjectFinder::FindAll(c.subject))
                if (o->activeInHierarchy() && UiProbe::HasButton(*o)) buttons.push_back(o);
            if (buttons.size() != 1)
                throw ScriptError(line.line, std::to_string(buttons.size()) +
                                                 " active buttons named " + c.subject);
            bool on = UiProbe::Interactable(*buttons.front());
            got = on ? "true" : "false";
            return on == (c.value.text == "true");
        }
        case Kind::Count: {
            bool byTag = c.subject.rfind("tag:", 0) == 0;
            auto all = byTag ? ObjectFinder::FindTagged(c.subject.substr(4))
                             : ObjectFinder::FindAll(c.subject);
            int n = 0;
            for (GameObject* o : all) n += o->activeInHierarchy() ? 1 : 0;
            return number(n);
        }
        case Kind::Sound:
            return number(static_cast<HeadlessAudioDevice&>(backend_->audio())
                              .PlayedCount("Sound/" + c.subject));
        case Kind::Scene:
            return number(app_->engine().scenes().activeScene().buildIndex());
        case Kind::TimeScale:
            return number(Time::timeScale);
    }
    return false;
}

void ScenarioDriver::Dump() const {
    std::cout << SceneDump(app_->engine().scenes(), *store_) << "\n";
}

}  // namespace bt
