#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace bt {

class PrefDatabase;

using PrefValue = std::variant<int32_t, float, std::string>;

// Holds every saved preference in memory and writes each change through to prefs.db at once.
// Main thread only.
class PrefStore {
  public:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    using Map = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;

    // Opens (or creates) dir/prefs.db. A file that is not a valid store is moved aside with one
    // line on stderr and a fresh store takes its place. Throws std::runtime_error when the
    // directory or file cannot be used at all.
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path& dir);
    // A store that keeps nothing once it is destroyed.
    static std::unique_ptr<PrefStore> InMemory();

    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // Each getter gives the default when the key is absent or holds another kind of value.
    [[nodiscard]] int32_t GetInt(std::string_view key, int32_t def = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float def = 0) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view def = "") const;

    // Each setter and DeleteKey is durable when it returns; on a write failure it throws
    // std::runtime_error and the store is left as it was.
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    [[nodiscard]] bool HasKey(std::string_view key) const { return values_.contains(key); }
    // Every key and value, in no particular order.
    [[nodiscard]] const Map& All() const { return values_; }

  private:
    PrefStore(std::unique_ptr<PrefDatabase> db, Map values);

    void Set(std::string_view key, PrefValue value);

    std::unique_ptr<PrefDatabase> db_;
    Map values_;
};

}  // namespace bt
