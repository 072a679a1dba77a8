#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/driver/Condition.h"
#include "app/driver/ScriptParser.h"
#include "level/PlayerKind.h"
#include "platform/clock/DateTime.h"
#include "platform/core/Backend.h"
#include "platform/core/Vec.h"
#include "platform/input/Input.h"
#include "platform/prefs/PrefStore.h"

namespace bt {

// The commands of a scenario script, one struct each, with their words already read and checked.
namespace script {

// The longest stretch of game time one command may ask for, in seconds: a day. `frames`,
// `wait`, `until … within` and `ads latency` beyond it are refused, so a typo cannot make a run
// that never ends.
inline constexpr double kMaxSeconds = 24 * 60 * 60;
inline constexpr int kMaxFrames = static_cast<int>(kMaxSeconds) * 60;

// Commands marked kBeforeStart may run before the app has started: they prepare what it finds at
// start-up (or, for LoadScene, start it in their own scene). Every other command starts the app in
// scene 0 first.
struct PrefsSet {
    static constexpr bool kBeforeStart = true;
    std::string key;
    PrefValue value;
};
struct PrefsDelete {
    static constexpr bool kBeforeStart = true;
    std::string key;
};
struct ClockSet {
    static constexpr bool kBeforeStart = true;
    DateTime moment;
};
struct ClockAdvance {
    static constexpr bool kBeforeStart = true;
    double seconds = 0;
};
struct AdsFill {
    static constexpr bool kBeforeStart = true;
    bool on = true;
};
struct AdsLatency {
    static constexpr bool kBeforeStart = true;
    double seconds = 0;
};
struct LoadScene {
    static constexpr bool kBeforeStart = true;
    int index = 0;
};
struct Frames {
    int count = 0;
};
struct Wait {
    double seconds = 0;
};
struct Expect {
    Condition condition;
};
struct Until {
    Condition condition;
    double within = 60;
};
struct Press {
    std::string name;
};
struct Tap {
    std::string name;
};
struct PointerDown {
    Vec2 world;
};
struct PointerMove {
    Vec2 world;
};
struct PointerUp {};
struct KeyPress {
    Key key = Key::Space;
};
struct App {
    AppEvents events;
};
struct AdsReward {};
struct AdsClose {};
struct Autoplay {
    bool on = false;
    PlayerKind player = PlayerKind::Auto;  // who plays while on
};
struct SoundsClear {};
struct Dump {};

using Command =
    std::variant<PrefsSet, PrefsDelete, ClockSet, ClockAdvance, AdsFill, AdsLatency, LoadScene,
                 Frames, Wait, Expect, Until, Press, Tap, PointerDown, PointerMove, PointerUp,
                 KeyPress, App, AdsReward, AdsClose, Autoplay, SoundsClear, Dump>;

template <class C>
concept RunsBeforeStart = C::kBeforeStart;

}  // namespace script

struct ScriptCommand {
    int line = 0;
    script::Command command;
};

// Reads one line into its command; throws ScriptError when the line is not a command as written.
[[nodiscard]] ScriptCommand ReadCommand(const ScriptLine& line);
// Reads and checks a whole script, so that a wrong script fails before anything runs.
[[nodiscard]] std::vector<ScriptCommand> ReadScript(std::string_view text);

}  // namespace bt
