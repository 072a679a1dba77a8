/*
 * Turns script text into typed commands before any of them runs. ReadScript goes through the
 * parsed lines, ReadCommand picks a reader by the first word, and that reader checks the remaining
 * words and builds the command. The first bad line throws a ScriptError with its line number, so a
 * mistake at the end of a script is found before its first command has touched the store or the
 * game.
 */
#include "app/driver/ScriptCommand.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <sstream>

#include "app/driver/ScriptError.h"
#include "app/driver/ScriptWords.h"

namespace bt {

namespace {

using namespace ScriptWords;
using namespace script;

// The scripted clock's moment: YYYY-MM-DDTHH:MM:SS.
DateTime ReadMoment(const ScriptLine& line, size_t index) {
    const std::string& w = Word(line, index);
    DateTime d;
    char t = 0;
    char dash1 = 0, dash2 = 0, colon1 = 0, colon2 = 0;
    std::istringstream in(w);
    in >> d.year >> dash1 >> d.month >> dash2 >> d.day >> t >> d.hour >> colon1 >> d.minute >>
        colon2 >> d.second;
    // The peek refuses trailing characters: in 2024-01-05T10:00:00x the numbers all read well, but
    // the x is left over.
    if (!in || in.peek() != EOF || dash1 != '-' || dash2 != '-' || t != 'T' || colon1 != ':' ||
        colon2 != ':' || !d.IsValid())
        throw ScriptError(line.line, "bad moment '" + w + "' (want YYYY-MM-DDTHH:MM:SS)");
    return d;
}

Key ReadKey(const ScriptLine& line, size_t index) {
    static constexpr std::pair<std::string_view, Key> kKeys[] = {{"Escape", Key::Escape},
                                                                 {"Space", Key::Space},
                                                                 {"Left", Key::Left},
                                                                 {"Right", Key::Right},
                                                                 {"F11", Key::F11}};
    const std::string& w = Word(line, index);
    // Names match exactly, case included: "space" is not a key.
    for (const auto& [name, key] : kKeys)
        if (w == name) return key;
    throw ScriptError(line.line, "unknown key '" + w + "'");
}

// The word after the command (`prefs set`, `app pause` ...), one of `allowed`.
const std::string& Sub(const ScriptLine& line, std::initializer_list<std::string_view> allowed) {
    // The result refers to the word inside `line`, so it is valid only as long as the line is.
    const std::string& w = Word(line, 1);
    for (std::string_view a : allowed)
        if (w == a) return w;
    throw ScriptError(line.line, "unknown " + line.words[0].text + " command '" + w + "'");
}

// A number written with a point or an exponent is stored as a float, any other as an int.
PrefValue ReadPrefValue(const ScriptLine& line, size_t index) {
    const ScriptWord& w = line.words[index];
    // Quotes keep a number as text: "5" in quotes is stored as a string, 5 as an int, 5.0 and 5e0
    // as floats.
    if (w.quoted) return w.text;
    if (w.text.find_first_of(".eE") != std::string::npos)
        return static_cast<float>(Number(line, index));
    return Integer(line, index);
}

Command ReadPrefs(const ScriptLine& line) {
    if (Sub(line, {"set", "delete"}) == "set") {
        // The count is checked before the words are indexed directly, here and in the delete
        // branch.
        ExpectCount(line, 4);
        return PrefsSet{line.words[2].text, ReadPrefValue(line, 3)};
    }
    ExpectCount(line, 3);
    return PrefsDelete{line.words[2].text};
}

Command ReadClock(const ScriptLine& line) {
    // Both branches are wrapped in Command because the two sides of a conditional need a common
    // type. The advance is not held to the range that ReadSeconds applies to waits.
    Command command = Sub(line, {"set", "advance"}) == "set"
                          ? Command(ClockSet{ReadMoment(line, 2)})
                          : Command(ClockAdvance{Number(line, 2)});
    ExpectCount(line, 3);
    return command;
}

Command ReadScene(const ScriptLine& line) {
    int n = Integer(line, 1);
    // Scene build indexes run from 0 to 2; refusing others here keeps them from reaching StartApp
    // or LoadScene.
    if (n < 0 || n > 2) throw ScriptError(line.line, "no scene " + std::to_string(n));
    ExpectCount(line, 2);
    return LoadScene{n};
}

// A stretch of game time in seconds, from 0 to a day.
double ReadSeconds(const ScriptLine& line, size_t index, const std::string& what) {
    double n = Number(line, index);
    // Both ends are allowed: 0 and kMaxSeconds itself pass. The limit keeps a mistyped wait from
    // running on almost without end.
    if (n < 0 || n > kMaxSeconds)
        throw ScriptError(line.line, what + " needs S from 0 to " +
                                         std::to_string(static_cast<int>(kMaxSeconds)) +
                                         " (a day)");
    return n;
}

Command ReadFrames(const ScriptLine& line) {
    int count = Integer(line, 1);
    // Zero is valid and runs no frame of its own, though the command still starts the app if it is
    // not yet running.
    if (count < 0 || count > kMaxFrames)
        throw ScriptError(line.line,
                          "frames needs N from 0 to " + std::to_string(kMaxFrames) + " (a day)");
    ExpectCount(line, 2);
    return Frames{count};
}

Command ReadWait(const ScriptLine& line) {
    Wait wait{ReadSeconds(line, 1, "wait")};
    ExpectCount(line, 2);
    return wait;
}

Command ReadUntil(const ScriptLine& line) {
    size_t n = line.words.size();
    Until until;
    // At least three words are needed so that n - 2 points past the command word and cannot wrap
    // below zero. With seven words and "within" at index 5, the seconds come from index 6 and the
    // condition is words 1 to 4; without it the condition runs to the end and the default limit
    // stays.
    bool within = n >= 3 && line.words[n - 2].text == "within";
    if (within) until.within = ReadSeconds(line, n - 1, "until ... within");
    until.condition = Condition::Parse(line, 1, within ? n - 2 : n);
    return until;
}

Command ReadExpect(const ScriptLine& line) {
    // No count check is needed, since the condition is given every word after the command.
    return Expect{Condition::Parse(line, 1, line.words.size())};
}

// The one name a command acts on (`press NAME`, `tap NAME`).
std::string ReadName(const ScriptLine& line) {
    std::string name = Word(line, 1);
    ExpectCount(line, 2);
    return name;
}

// A coordinate in world units; one beyond what a float holds would reach the game as infinity.
float ReadCoordinate(const ScriptLine& line, size_t index) {
    const double value = Number(line, index);
    // The check comes before the cast: 1e39 fits a double but not a float, whose largest value is
    // about 3.4e38. Whether a point that fits is really on the screen is left to the driver, which
    // knows the screen size.
    if (std::fabs(value) > std::numeric_limits<float>::max())
        throw ScriptError(line.line,
                          "coordinate '" + line.words[index].text + "' is off the screen");
    return static_cast<float>(value);
}

Vec2 ReadPoint(const ScriptLine& line) {
    Vec2 at{ReadCoordinate(line, 1), ReadCoordinate(line, 2)};
    ExpectCount(line, 3);
    return at;
}

Command ReadApp(const ScriptLine& line) {
    const std::string& what = Sub(line, {"pause", "resume", "quit"});
    ExpectCount(line, 2);
    // Exactly one flag is set, and their order must follow the fields of the event struct: `app
    // pause` gives true, false, false.
    return App{{what == "pause", what == "resume", what == "quit"}};
}

Command ReadAutoplay(const ScriptLine& line) {
    // `on` is the player that sees where every ball is headed; `person` plays like one.
    const std::string& what = Sub(line, {"on", "off", "person"});
    ExpectCount(line, 2);
    // For `off` the kind is filled in as Auto but plays no part, since the driver just removes the
    // current player.
    return Autoplay{what != "off", what == "person" ? PlayerKind::Person : PlayerKind::Auto};
}

Command ReadAds(const ScriptLine& line) {
    const std::string& what = Sub(line, {"fill", "latency", "reward", "close"});
    if (what == "fill") {
        const std::string& w = Word(line, 2);
        if (w != "on" && w != "off") throw ScriptError(line.line, "ads fill wants on or off");
        ExpectCount(line, 3);
        return AdsFill{w == "on"};
    }
    if (what == "latency") {
        double seconds = ReadSeconds(line, 2, "ads latency");
        ExpectCount(line, 3);
        return AdsLatency{seconds};
    }
    // Only reward and close get this far, and neither takes an argument; Sub has already refused
    // any other word.
    ExpectCount(line, 2);
    return what == "reward" ? Command(AdsReward{}) : Command(AdsClose{});
}

// Ties a command word to its reader. The reader is a plain function pointer, so a lambda in the
// table cannot capture anything.
struct Reader {
    std::string_view word;
    Command (*read)(const ScriptLine&);
};

// Searched from the top for an exact match; a new command needs a row here and a matching
// ScenarioDriver::Do.
constexpr Reader kReaders[] = {
    {"prefs", ReadPrefs},
    {"clock", ReadClock},
    {"scene", ReadScene},
    {"frames", ReadFrames},
    {"wait", ReadWait},
    {"until", ReadUntil},
    {"expect", ReadExpect},
    {"press", [](const ScriptLine& line) -> Command { return Press{ReadName(line)}; }},
    {"tap", [](const ScriptLine& line) -> Command { return Tap{ReadName(line)}; }},
    {"down", [](const ScriptLine& line) -> Command { return PointerDown{ReadPoint(line)}; }},
    {"move", [](const ScriptLine& line) -> Command { return PointerMove{ReadPoint(line)}; }},
    {"up",
     [](const ScriptLine& line) -> Command {
         ExpectCount(line, 1);
         return PointerUp{};
     }},
    {"key",
     [](const ScriptLine& line) -> Command {
         // The key is read before the count is checked, so an unknown key is reported ahead of any
         // surplus words.
         KeyPress press{ReadKey(line, 1)};
         ExpectCount(line, 2);
         return press;
     }},
    {"app", ReadApp},
    {"sounds",
     [](const ScriptLine& line) -> Command {
         (void)Sub(line, {"clear"});
         ExpectCount(line, 2);
         return SoundsClear{};
     }},
    {"autoplay", ReadAutoplay},
    {"ads", ReadAds},
    {"dump",
     [](const ScriptLine& line) -> Command {
         ExpectCount(line, 1);
         return Dump{};
     }},
};

}  // namespace

// The line number travels with the command, so that errors and results during the run can still
// name the line.
ScriptCommand ReadCommand(const ScriptLine& line) {
    const std::string& word = Word(line, 0);
    for (const Reader& reader : kReaders)
        if (word == reader.word) return {line.line, reader.read(line)};
    throw ScriptError(line.line, "unknown command '" + word + "'");
}

// With no lines to read the list is empty, which ScenarioDriver::Run refuses as a script that
// checks nothing.
std::vector<ScriptCommand> ReadScript(std::string_view text) {
    std::vector<ScriptCommand> commands;
    for (const ScriptLine& line : ParseScript(text)) commands.push_back(ReadCommand(line));
    return commands;
}

}  // namespace bt
