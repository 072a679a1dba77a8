/*
 * Writes and reads date-times by patterns in which a run of one letter is a field and other
 * characters stand for themselves. Format and Parse walk the pattern run by run and share
 * FieldFor, so a new letter must be handled for both. Parse gathers wall-clock fields and leaves
 * the UTC offset to Clock::InZone. Get maps a locale name to a fixed culture, which Use remembers
 * for Current; ParseSaved tries several cultures in turn.
 */
#include "platform/clock/Culture.h"

#include <cstdlib>

namespace bt {
namespace {

// Null until Use is called. It points at one of Get's static cultures, so it cannot dangle.
const Culture* current = nullptr;

// "en_US.UTF-8@euro" and "EN-us" both come out as "en-us".
std::string CanonicalName(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    std::string canonical;
    for (const char c : name) {
        canonical += c == '_' ? '-' : (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return canonical;
}

size_t RunLength(std::string_view pattern, size_t at) {
    size_t end = at;
    while (end < pattern.size() && pattern[end] == pattern[at]) ++end;
    return end - at;
}

// Pads with zeros but never cuts: 5 at width 2 gives "05", 2024 at width 1 stays "2024".
void AppendNumber(std::string& out, int value, size_t width) {
    const std::string digits = std::to_string(value);
    if (digits.size() < width) out.append(width - digits.size(), '0');
    out += digits;
}

// Reads minDigits to maxDigits decimal digits, as many as there are.
std::optional<int> ReadNumber(std::string_view text, size_t& at, size_t minDigits,
                              size_t maxDigits) {
    int value = 0;
    size_t count = 0;
    // Parse asks for at most four digits, so value cannot overflow. The position stays advanced
    // even when too few digits are found, which is harmless as Parse then gives up.
    while (count < maxDigits && at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++count;
    }
    if (count < minDigits) return std::nullopt;
    return value;
}

// Gives whether the designator is PM; AM and PM are read in any case.
std::optional<bool> ReadDesignator(std::string_view text, size_t& at) {
    if (at + 2 > text.size() || (text[at + 1] != 'M' && text[at + 1] != 'm')) return std::nullopt;
    const char first = text[at];
    at += 2;
    if (first == 'A' || first == 'a') return false;
    if (first == 'P' || first == 'p') return true;
    return std::nullopt;
}

// The field a pattern letter stands for, of a const or a mutable moment alike.
template <class Moment>
auto FieldFor(char letter, Moment& moment) -> decltype(&moment.year) {
    switch (letter) {
        case 'y':
            return &moment.year;
        case 'M':
            return &moment.month;
        case 'd':
            return &moment.day;
        // Both hour letters share one field; Format converts 'h' before it gets here, and Parse
        // converts it after the whole text is read.
        case 'h':
        case 'H':
            return &moment.hour;
        case 'm':
            return &moment.minute;
        case 's':
            return &moment.second;
        default:
            return nullptr;
    }
}

}  // namespace

const Culture& Culture::Get(std::string_view name) {
    static constexpr Culture kEnglishUs("en-US", "M/d/yyyy h:mm:ss tt");
    static constexpr Culture kChineseChina("zh-CN", "yyyy/M/d H:mm:ss");
    static constexpr Culture kInvariant("invariant", "MM/dd/yyyy HH:mm:ss");
    const std::string canonical = CanonicalName(name);
    if (canonical == "en-us") return kEnglishUs;
    if (canonical == "zh-cn") return kChineseChina;
    return kInvariant;
}

void Culture::Use(std::string_view name) {
    current = &Get(name);
}

// The first variable that is set and not empty decides, even if its name is unknown: LC_ALL=C
// gives the invariant culture whatever LANG says.
const Culture& Culture::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return Get(value);
    }
    return Get("invariant");
}

const Culture& Culture::Current() {
    return current != nullptr ? *current : Get("invariant");
}

const Culture& Culture::Saved() {
    static constexpr Culture kSaved("saved", "yyyy-MM-ddTHH:mm:ss");
    return kSaved;
}

std::string Culture::Stamp(const DateTime& moment) {
    return Saved().Format(moment);
}

std::optional<DateTime> Culture::ParseSaved(std::string_view text, const Clock& zone) {
    // Order matters because the slash layouts can overlap: the unambiguous saved form goes first,
    // then the current culture, then the fixed ones.
    for (const Culture* culture :
         {&Saved(), &Current(), &Get("en-US"), &Get("zh-CN"), &Get("invariant")}) {
        if (auto moment = culture->Parse(text, zone)) return moment;
    }
    return std::nullopt;
}

std::string Culture::Format(const DateTime& moment) const {
    std::string text;
    for (size_t at = 0; at < pattern_.size();) {
        const char letter = pattern_[at];
        const size_t run = RunLength(pattern_, at);
        at += run;
        switch (letter) {
            case 'h':
                // Maps 0..23 to 12, 1..11, 12, 1..11: hour 0 gives 11 % 12 + 1 = 12, and hour 13
                // gives 24 % 12 + 1 = 1.
                AppendNumber(text, (moment.hour + 11) % 12 + 1, run);
                break;
            case 't':
                text += moment.hour < 12 ? "AM" : "PM";
                break;
            default:
                if (const int* field = FieldFor(letter, moment)) {
                    AppendNumber(text, *field, run);
                } else {
                    text.append(run, letter);
                }
        }
    }
    return text;
}

std::optional<DateTime> Culture::Parse(std::string_view text, const Clock& zone) const {
    DateTime wall;
    std::optional<bool> pm;
    bool twelveHour = false;
    // Position in the text, while at is the position in the pattern. It never passes the text's
    // end, which the substr below relies on to not throw.
    size_t read = 0;
    for (size_t at = 0; at < pattern_.size();) {
        const char letter = pattern_[at];
        const size_t run = RunLength(pattern_, at);
        at += run;
        if (letter == 't') {
            pm = ReadDesignator(text, read);
            if (!pm) return std::nullopt;
        } else if (int* field = FieldFor(letter, wall)) {
            // A single letter takes one or two digits, a doubled one exactly two, yyyy four.
            const auto number = ReadNumber(text, read, run, run == 1 ? 2 : run);
            if (!number) return std::nullopt;
            *field = *number;
            twelveHour = twelveHour || letter == 'h';
        } else {
            // The pattern position has already moved past the run, hence at - run. Text that ends
            // early compares as shorter and fails.
            if (text.substr(read, run) != pattern_.substr(at - run, run)) return std::nullopt;
            read += run;
        }
    }
    // Anything left over after the pattern is used up rejects the text.
    if (read != text.size()) return std::nullopt;
    if (twelveHour) {
        if (!pm || wall.hour < 1 || wall.hour > 12) return std::nullopt;
        // 12 AM becomes 0, 12 PM becomes 12 and 1 PM becomes 13. This waits until here because the
        // designator comes after the hour in the pattern.
        wall.hour = wall.hour % 12 + (*pm ? 12 : 0);
    }
    // The fields were only checked for digit count so far, so the moment must pass IsValid before
    // InZone computes ticks from it.
    if (!wall.IsValid()) return std::nullopt;
    return zone.InZone(wall);
}

}  // namespace bt
