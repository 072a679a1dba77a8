#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bt {

// Owns the SQLite connection behind the preference store: vets the file, loads its rows and
// writes batches of changes, each in one transaction.
class PrefDatabase {
  public:
    // The file is no database at all, or one that fails its integrity check.
    class NotAStore : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };
    // The file or its folder cannot be written (or read) just now, and why.
    class CannotOpen : public std::runtime_error {
      public:
        CannotOpen(SaveProblem what, const std::string& reason)
            : std::runtime_error(reason), problem(what) {}
        SaveProblem problem;
    };

    // One change for the file: the key's new value, or nullptr to delete the key.
    struct Change {
        std::string_view key;
        const PrefValue* value;
    };
    // Why a change did not reach the file.
    struct Failure {
        SaveProblem problem;
        std::string reason;  // SQLite's and the system's words, one line
    };
    // A row the loader could not read: its key when that is a text, and why, in words.
    struct Unreadable {
        std::optional<std::string> key;
        std::string why;
    };

    // Opens or creates the file (0600) and fills values with the rows it can read; a row it
    // cannot read stays in the file and is described in unreadable. Throws NotAStore as above,
    // PrefStore::LeftUntouched for a sound database it must not write, or CannotOpen. Without
    // waitForLocks it gives up at once on a file another process holds.
    static std::unique_ptr<PrefDatabase> Open(const std::filesystem::path& file,
                                              PrefStore::Map& values,
                                              std::vector<Unreadable>& unreadable,
                                              bool waitForLocks = true);
    // Reads the rows of a file that cannot be opened for writing, changing nothing on disk.
    // Throws as Open does when not even that works.
    static void Read(const std::filesystem::path& file, PrefStore::Map& values,
                     std::vector<Unreadable>& unreadable);

    ~PrefDatabase();
    PrefDatabase(const PrefDatabase&) = delete;
    PrefDatabase& operator=(const PrefDatabase&) = delete;

    // Writes the changes, all of them or none; what was in the file before stays whole either
    // way. Gives the failure when they did not land.
    [[nodiscard]] std::optional<Failure> Apply(std::span<const Change> changes);
    // A copy of the whole store as it is in the file, made at `copy`.
    [[nodiscard]] std::optional<Failure> CopyTo(const std::filesystem::path& copy);
    // Whether a write waits up to 2 s for another process's lock on the file or gives up at once.
    void WaitForLocks(bool wait);

  private:
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    PrefDatabase(Connection db, Statement upsert, Statement erase);

    [[nodiscard]] std::optional<Failure> Write(std::span<const Change> changes);
    // The upsert, or with no value the delete, bound to key.
    sqlite3_stmt* Bind(std::string_view key, const PrefValue& value);
    sqlite3_stmt* Bind(std::string_view key);
    [[nodiscard]] Failure Failed() const;
    // Moves what the log holds into the file, so that the log starts over in the room it has.
    bool Checkpoint();

    // Declared before the statements so that they are finalized before the connection closes.
    Connection db_;
    Statement upsert_;
    Statement erase_;
};

}  // namespace bt
