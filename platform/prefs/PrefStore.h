#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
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

// Holds every saved preference in memory and writes the changes to prefs.db in batches: at each
// Save (the game saves once a second and when it is paused or quits) and at the end of each
// transaction. A batch lands whole or not at all. A batch the file refuses stays in memory,
// where every read sees it, and is written again with the next Save until it lands. Main thread
// only.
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

    // Opens (or creates) dir/prefs.db, the directory made 0700 and the file 0600. A file that
    // is no database or fails its integrity check has its readable rows salvaged and is moved
    // aside, with one line on stderr; a row the store cannot read reads as absent, stays in the
    // file and gets one line on stderr. A file or directory that cannot be written (full disk,
    // read-only folder, another process's lock) is read as far as it can be and the store runs
    // from memory with saveProblem() set, opening the file for writing again at each Save.
    // Throws LeftUntouched as above, or std::runtime_error for a path that can never hold a
    // store (the directory is a file or lies under one, prefs.db is not a file).
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path& dir);
    // A store that keeps nothing once it is destroyed.
    static std::unique_ptr<PrefStore> InMemory();

    // Saves what is still waiting, waiting for a busy file, and names on stderr what it could
    // not save.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // Each getter gives the default when the key is absent or holds a value that does not read
    // as that kind: a whole float reads as an int and an int as a float, a text only as a text.
    [[nodiscard]] int32_t GetInt(std::string_view key, int32_t def = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float def = 0) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view def = "") const;

    // Each setter and DeleteKey changes memory at once; the file follows at the next Save or at
    // the end of the transaction under way.
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    // Writes every change still waiting for the file, all in one transaction; when the file
    // refuses it, saveProblem() says why. Inside a transaction it waits for its end.
    void Save();
    [[nodiscard]] SaveProblem saveProblem() const { return problem_; }
    // How many changes wait for the file.
    [[nodiscard]] size_t unsaved() const { return unsaved_.size(); }

    // Groups the changes of one player action: they reach the file together, when the outermost
    // transaction ends, or not at all. A scope left by an exception takes its changes back out
    // of memory too. Nested transactions join the outer one.
    class Transaction {
      public:
        explicit Transaction(PrefStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

      private:
        PrefStore& store_;
        int exceptions_;
    };

    [[nodiscard]] bool HasKey(std::string_view key) const { return values_.contains(key); }
    // Every key and value, in no particular order.
    [[nodiscard]] const Map& All() const { return values_; }

    // What Open found wrong with the file, for the player: empty when nothing was.
    struct Damage {
        size_t kept = 0;    // values salvaged from the damaged file
        std::string aside;  // where the damaged file went
    };
    [[nodiscard]] const std::optional<Damage>& damage() const { return damage_; }

  private:
    PrefStore(std::unique_ptr<PrefDatabase> db, std::filesystem::path file, Map values);

    void Set(std::string_view key, PrefValue value);
    // Notes a change of key, in memory already, for the file and for a transaction's undo.
    void Changed(std::string_view key, std::optional<PrefValue> before);
    void BeginTransaction();
    void EndTransaction(bool unwinding);
    void RollBack();
    // Opens the file for writing when the store runs from memory; false while it cannot.
    bool Writable();
    // Copies the file aside before the first write that replaces a row it could not read.
    bool KeepUnreadableRows();
    // Note the outcome of a write, with one stderr line when saving stops, changes its reason
    // or starts again.
    void Refused(SaveProblem problem, const std::string& reason);
    void Landed();

    std::unique_ptr<PrefDatabase> db_;
    std::filesystem::path file_;
    Map values_;
    std::set<std::string, std::less<>> unsaved_;  // sorted, so batches write in a fixed order
    SaveProblem problem_ = SaveProblem::None;
    // The file could not be read at all: it may hold progress, so it is never written.
    bool unreadableFile_ = false;
    // Keys whose rows could not be read; the file is copied aside before one is replaced.
    std::set<std::string, std::less<>> unreadableRows_;
    std::optional<Damage> damage_;

    struct Undo {
        std::optional<PrefValue> value;
        bool wasUnsaved;
    };
    int depth_ = 0;
    bool failed_ = false;  // an inner scope unwound: the whole transaction goes
    std::map<std::string, Undo, std::less<>> undo_;

    friend class PrefStoreOpener;
};

}  // namespace bt
