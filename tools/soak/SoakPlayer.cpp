/*
 * Writes random script lines for the scenario driver, choosing each from the state of the running
 * game. Next serves lines queued by an earlier drag or pause first, then may answer an ad on
 * screen, then a pause, and otherwise draws a command by weight. Press and Tap look up live
 * objects and give an empty line when they find nothing they can name, which Next turns into a
 * single frame. The draws share one generator, so their order decides the whole play.
 */
#include "tools/soak/SoakPlayer.h"

#include <cstdio>
#include <functional>
#include <vector>

#include "app/driver/ConditionProbe.h"
#include "app/driver/ObjectFinder.h"
#include "app/driver/ScriptError.h"
#include "app/driver/UiProbe.h"
#include "platform/ads/AdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"

namespace bt {

namespace {

// A name as a quoted script word.
std::string Quoted(const std::string& name) {
    // Quotes and backslashes get a backslash, and line breaks become two characters so the command
    // stays on one line: a"b turns into "a\"b".
    std::string out = "\"";
    for (char c : name) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (c == '\r') {
            out += "\\r";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// The shortest ancestor path ("plateContent/3/Unlock") that names only this object among the
// ones `names` accepts; empty when none does (twins under twin parents, a '/' in a name).
std::string UniquePath(const GameObject& object,
                       const std::function<bool(const std::string&)>& namesOnlyOne) {
    // Starts from the object's own name and puts one parent in front per round, so the first path
    // accepted is the shortest: "Unlock", then "3/Unlock", then "plateContent/3/Unlock".
    std::string path;
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (o->name.empty() || o->name.find('/') != std::string::npos) return {};
        path = path.empty() ? o->name : o->name + "/" + path;
        if (namesOnlyOne(path)) return path;
    }
    return {};
}

std::string Fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

}  // namespace

// Both ends are included, and from must not exceed to. One more draw anywhere shifts the lines
// that follow for the same seed.
int SoakPlayer::Int(int from, int to) {
    return std::uniform_int_distribution<int>(from, to)(random_);
}

double SoakPlayer::Real(double from, double to) {
    return std::uniform_real_distribution<double>(from, to)(random_);
}

std::string SoakPlayer::Point() {
    // A pixel of the screen, a little in from its edges so that rounding keeps it there: the
    // driver refuses a point anywhere else.
    const Vec2 surface = Screen::surface();
    // Braces evaluate left to right, so x is drawn before y; as plain function arguments the order
    // would be open and a seed might not repeat.
    const Vec2 world = UiProbe::ScreenToWorld(
        {static_cast<float>(Real(1, surface.x - 1)), static_cast<float>(Real(1, surface.y - 1))});
    return Fixed(world.x) + " " + Fixed(world.y);
}

void SoakPlayer::NewRun() {
    // The generator is not reseeded, so the next run continues the random sequence instead of
    // replaying the last one.
    queued_.clear();
    paused_ = false;
    autoplay_ = false;
}

std::string SoakPlayer::FirstLine() {
    // Three times in four this is scene 0; otherwise scene 1 or 2 with equal chance.
    return "scene " + std::to_string(Int(0, 3) == 0 ? Int(1, 2) : 0);
}

std::string SoakPlayer::Next() {
    // A gesture or pause already begun is finished before anything else is considered, even an ad.
    if (!queued_.empty()) {
        std::string line = queued_.front();
        queued_.pop_front();
        return line;
    }
    // An ad on screen takes every tap: the player watches it to the end or closes it.
    if (AdNetwork::adOnScreen() && Int(0, 2) > 0)
        return AdNetwork::rewardOnScreen() && Int(0, 1) ? "ads reward" : "ads close";
    // A paused app only waits to come back.
    if (paused_) return App();
    // The line is a function because making one draws numbers and may change queued_, paused_ or
    // autoplay_; only the chosen entry may do so.
    struct Choice {
        int weight;
        std::function<std::string()> line;
    };
    // Weights are relative and need no fixed sum. Here they add up to 94, so pick runs from 0 to
    // 93: a pick of 30 passes Press (30 - 25 = 5) and lands on Tap, as 5 < 10.
    const Choice choices[] = {
        {25, [this] { return Press(); }},
        {10, [this] { return Tap(); }},
        {10, [this] { return Drag(); }},
        {4, [this] { return Key(); }},
        {20, [this] { return "frames " + std::to_string(Int(1, 90)); }},
        {5, [this] { return "wait " + Fixed(Real(0.1, 3)); }},
        {3, [this] { return "scene " + std::to_string(Int(0, 2)); }},
        {5, [this] { return Prefs(); }},
        {2, [this] { return "clock advance " + std::to_string(Int(-3600, 2 * 86400)); }},
        {4, [this] { return Ads(); }},
        {2,
         [this] {
             autoplay_ = !autoplay_;
             return std::string(autoplay_ ? "autoplay on" : "autoplay off");
         }},
        {2, [this] { return App(); }},
        {1, [] { return std::string("sounds clear"); }},
        {1, [] { return std::string("dump"); }},
    };
    int total = 0;
    for (const Choice& c : choices) total += c.weight;
    int pick = Int(0, total - 1);
    for (const Choice& c : choices) {
        if (pick < c.weight) {
            std::string line = c.line();
            // An empty line means the choice has nothing to act on now; it is not drawn again, and
            // the harmless single frame below stands in.
            if (!line.empty()) return line;
            break;
        }
        pick -= c.weight;
    }
    return "frames 1";
}

std::string SoakPlayer::Press() {
    std::vector<GameObject*> buttons;
    Engine::Current().scenes().ForEachActiveObject([&](GameObject& o) {
        if (!o.isDestroyed() && UiProbe::HasButton(o)) buttons.push_back(&o);
    });
    if (buttons.empty()) return {};
    // The path is tested with the probe's own button lookup, so objects without a button may share
    // the name.
    std::string path = UniquePath(*buttons[Int(0, int(buttons.size()) - 1)], [](const auto& p) {
        return ConditionProbe::ActiveButtons(p).size() == 1;
    });
    return path.empty() ? std::string() : "press " + Quoted(path);
}

std::string SoakPlayer::Tap() {
    std::vector<GameObject*> objects;
    Engine::Current().scenes().ForEachActiveObject([&](GameObject& o) {
        if (!o.isDestroyed() && UiProbe::OnScreen(UiProbe::ScreenCenter(o))) objects.push_back(&o);
    });
    if (objects.empty()) return {};
    const GameObject& target = *objects[Int(0, int(objects.size()) - 1)];
    std::string path = UniquePath(target, [&target](const std::string& p) {
        try {
            // Comparing addresses matters: a path may find exactly one object and still not this
            // one.
            return &ObjectFinder::FindOne(p, 0) == &target;
        } catch (const ScriptError&) {
            // A failed lookup only rules out this path; UniquePath goes on with a longer one.
            return false;
        }
    });
    return path.empty() ? std::string() : "tap " + Quoted(path);
}

std::string SoakPlayer::Drag() {
    // The moves and the release wait in the queue while "down" is returned at once, so the driver
    // sees down, one to six moves, then up.
    for (int i = Int(1, 6); i > 0; --i) queued_.push_back("move " + Point());
    queued_.push_back("up");
    return "down " + Point();
}

std::string SoakPlayer::Key() {
    // Escape outside a level leaves the app, so it comes less often than the others.
    static const char* const kKeys[] = {"Space", "Left", "Right", "F11",
                                        "Space", "Left", "Right", "Escape"};
    // Each of the eight entries is equally likely, so listing a key twice doubles its share: Space
    // 2 in 8, Escape 1 in 8.
    return std::string("key ") + kKeys[Int(0, int(std::size(kKeys)) - 1)];
}

std::string SoakPlayer::Prefs() {
    // Values a player could have earned, so the game meets states it was made for.
    struct Range {
        const char* key;
        int from, to;
    };
    static const Range kRanges[] = {{"Coin", 0, 200000},
                                    {"Star", 0, 300},
                                    {"Power", 0, 30},
                                    {"Level", 1, 100},
                                    {"CurrentLanguage", 0, 2}};
    const Range& r = kRanges[Int(0, int(std::size(kRanges)) - 1)];
    // One time in six the key is removed instead, so the game also meets its defaults.
    if (Int(0, 5) == 0) return std::string("prefs delete ") + r.key;
    return std::string("prefs set ") + r.key + " " + std::to_string(Int(r.from, r.to));
}

std::string SoakPlayer::Ads() {
    // Draws 2 and 3 both turn fill on, making it twice as likely as off.
    switch (Int(0, 3)) {
        case 0:
            return "ads fill off";
        case 1:
            return "ads latency " + Fixed(Real(0, 2));
        default:
            return "ads fill on";
    }
}

std::string SoakPlayer::App() {
    // While paused this test fails at once, so the call from Next is certain to resume. Otherwise
    // half the calls just run frames.
    if (!paused_ && Int(0, 1) == 0) return "frames " + std::to_string(Int(1, 30));
    paused_ = !paused_;
    // The wait is queued behind "app pause", so time passes before Next can ask for the resume.
    if (paused_) queued_.push_back("wait " + Fixed(Real(0.1, 5)));
    return paused_ ? "app pause" : "app resume";
}

}  // namespace bt
