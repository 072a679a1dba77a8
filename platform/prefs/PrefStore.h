#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/prefs/SaveProblem.h"

namespace bt {

class PrefDatabase;

using PrefValue = std::variant<int32_t, float, std::string>;

// Holds every saved preference in memory and writes each change through to prefs.db at once.
// A change the file refuses stays in memory, where every read sees it, and is written again with
// the next change and at each RetryUnsaved until it lands. Main thread only.
class PrefStore {
  public:
    // The file is a sound database that this version must not write: a later version's store,
    // another program's database or a layout it does not know. It is left exactly as it was.
    class LeftUntouched : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    using Map = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;

    // Opens (or creates) dir/prefs.db. A file that is no database or fails its integrity check
    // is moved aside with one line on stderr and a fresh store takes its place; a row the store
    // cannot read reads as absent, stays in the file and gets one line on stderr. Throws
    // LeftUntouched as above, or std::runtime_error when the directory or file cannot be used.
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path& dir);
    // A store that keeps nothing once it is destroyed.
    static std::unique_ptr<PrefStore> InMemory();

    // Makes a last attempt at the changes still unsaved, waiting for a busy file, and names on
    // stderr what it could not save.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // Each getter gives the default when the key is absent or holds another kind of value.
    [[nodiscard]] int32_t GetInt(std::string_view key, int32_t def = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float def = 0) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view def = "") const;

    // Each setter and DeleteKey changes memory at once and is durable when it returns, unless
    // the file refuses the write: then saveProblem() says why and the change waits for a retry.
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    // Writes every change still waiting for the file, all in one transaction.
    void RetryUnsaved();
    [[nodiscard]] SaveProblem saveProblem() const { return problem_; }

    [[nodiscard]] bool HasKey(std::string_view key) const { return values_.contains(key); }
    // Every key and value, in no particular order.
    [[nodiscard]] const Map& All() const { return values_; }

  private:
    PrefStore(std::unique_ptr<PrefDatabase> db, std::filesystem::path file, Map values);

    void Set(std::string_view key, PrefValue value);
    // Writes key as memory holds it (deleted when absent), with every change still unsaved.
    void Save(std::string_view key);
    // Note the outcome of a write, with one stderr line when saving stops, changes its reason
    // or starts again.
    void Refused(SaveProblem problem, const std::string& reason);
    void Landed();

    std::unique_ptr<PrefDatabase> db_;
    std::filesystem::path file_;
    Map values_;
    std::set<std::string, std::less<>> unsaved_;  // sorted, so retries write in a fixed order
    SaveProblem problem_ = SaveProblem::None;
};

}  // namespace bt
