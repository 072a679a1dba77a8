#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "platform/prefs/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bt {

// Owns the SQLite connection behind the preference store: vets the file, loads its rows and
// writes single changes, each in its own transaction.
class PrefDatabase {
  public:
    // The file could be read but is not a preference store: garbage, corrupt pages, a foreign
    // schema or rows the store never writes.
    class NotAStore : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    // Opens or creates the file and fills values with its rows. Throws NotAStore as above, or
    // std::runtime_error when the file cannot be used for any other reason.
    static std::unique_ptr<PrefDatabase> Open(const std::filesystem::path& file,
                                              PrefStore::Map& values);

    ~PrefDatabase();
    PrefDatabase(const PrefDatabase&) = delete;
    PrefDatabase& operator=(const PrefDatabase&) = delete;

    // Both throw std::runtime_error when the change did not reach the file.
    void Write(std::string_view key, const PrefValue& value);
    void Erase(std::string_view key);

  private:
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    PrefDatabase(std::filesystem::path file, Connection db, Statement upsert, Statement erase);

    void Run(sqlite3_stmt* statement, std::string_view what, std::string_view key);

    std::filesystem::path file_;
    // Declared before the statements so that they are finalized before the connection closes.
    Connection db_;
    Statement upsert_;
    Statement erase_;
};

}  // namespace bt
