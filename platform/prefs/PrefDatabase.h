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
// writes changes, each in its own transaction or a batch in one.
class PrefDatabase {
  public:
    // The file is no database at all, or one that fails its integrity check.
    class NotAStore : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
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

    // Opens or creates the file and fills values with the rows it can read; a row it cannot
    // read stays in the file and gets one line in unreadable. Throws NotAStore as above,
    // PrefStore::LeftUntouched for a sound database it must not write, or std::runtime_error
    // when the file cannot be used for any other reason.
    static std::unique_ptr<PrefDatabase> Open(const std::filesystem::path& file,
                                              PrefStore::Map& values,
                                              std::vector<std::string>& unreadable);

    ~PrefDatabase();
    PrefDatabase(const PrefDatabase&) = delete;
    PrefDatabase& operator=(const PrefDatabase&) = delete;

    // Writes the changes, all of them or none; what was in the file before stays whole either
    // way. Gives the failure when they did not land.
    [[nodiscard]] std::optional<Failure> Apply(std::span<const Change> changes);
    // Whether a write waits up to 2 s for another process's lock on the file or gives up at once.
    void WaitForLocks(bool wait);

  private:
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    PrefDatabase(Connection db, Statement upsert, Statement erase);

    // The upsert, or with no value the delete, bound to key.
    sqlite3_stmt* Bind(std::string_view key, const PrefValue& value);
    sqlite3_stmt* Bind(std::string_view key);
    [[nodiscard]] Failure Failed() const;

    // Declared before the statements so that they are finalized before the connection closes.
    Connection db_;
    Statement upsert_;
    Statement erase_;
};

}  // namespace bt
