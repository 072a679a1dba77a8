#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/prefs/SaveProblem.h"

namespace bt {

class PrefStore;

// The game's door to saved preferences: forwards every call to the store the engine installed.
// Calling it with no store installed is a programming error and throws std::logic_error.
class PlayerPrefs {
  public:
    PlayerPrefs() = delete;

    // Installs the store that every call goes to (nullptr removes it); it must outlive its use.
    static void Use(PrefStore* store);

    static int32_t GetInt(std::string_view key, int32_t def = 0);
    static float GetFloat(std::string_view key, float def = 0);
    static std::string GetString(std::string_view key, std::string_view def = "");
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    // What keeps the latest changes from reaching the disk; None with no store installed, so
    // that what only shows it needs none.
    [[nodiscard]] static SaveProblem saveProblem();
    // Writes the changes still waiting for the disk; does nothing with no store installed.
    static void Save();
    // The installed store, or nullptr.
    [[nodiscard]] static PrefStore* store();
};

}  // namespace bt
