#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock/Clock.h"
#include "platform/clock/DateTime.h"

namespace bt {

// Writes and reads the general date-and-time text (short date, a space, long time) of the
// cultures the game knows: en-US, zh-CN and the invariant culture.
class Culture {
  public:
    // "en-US" and "zh-CN", also spelt as POSIX locales ("en_US.UTF-8"), any case; every other
    // name gives the invariant culture.
    static const Culture& Get(std::string_view name);
    // Makes Get(name) the current culture; until the first call it is the invariant one.
    static void Use(std::string_view name);
    // The culture of the locale the environment names for dates: LC_ALL, else LC_TIME, else
    // LANG.
    [[nodiscard]] static const Culture& FromEnvironment();
    [[nodiscard]] static const Culture& Current();

    // "en-US", "zh-CN" or "invariant".
    [[nodiscard]] std::string_view Name() const { return name_; }
    // The wall-clock fields of a valid moment, to the second.
    [[nodiscard]] std::string Format(const DateTime& moment) const;
    // Text in exactly this culture's form, as a moment of zone's wall clock; absent for any other
    // text or for a date or time that does not exist.
    [[nodiscard]] std::optional<DateTime> Parse(std::string_view text, const Clock& zone) const;
    // Parses on the wall clock of Clock::Current().
    [[nodiscard]] std::optional<DateTime> Parse(std::string_view text) const {
        return Parse(text, Clock::Current());
    }

    // A saved moment in the one form every culture reads back the same, "yyyy-MM-ddTHH:mm:ss",
    // so that a change of the device language cannot make it unreadable.
    [[nodiscard]] static std::string Stamp(const DateTime& moment);
    // A saved moment: a stamp, or the general form of the current culture or, failing that, of
    // any culture the game knows (saves written before stamps, under another language). The
    // cultures' forms never overlap, so at most one of them reads a text.
    [[nodiscard]] static std::optional<DateTime> ParseSaved(std::string_view text,
                                                            const Clock& zone);
    [[nodiscard]] static std::optional<DateTime> ParseSaved(std::string_view text) {
        return ParseSaved(text, Clock::Current());
    }

  private:
    // The form of Stamp.
    static const Culture& Saved();

    // A pattern holds runs of y, M, d, h, H, m, s and tt (AM/PM), as the cultures write them;
    // every other character stands for itself.
    constexpr Culture(std::string_view name, std::string_view pattern)
        : name_(name), pattern_(pattern) {}

    std::string_view name_;
    std::string_view pattern_;
};

}  // namespace bt
