#include "platform/prefs/PrefDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <system_error>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bt {
namespace {

// "BTPf" in the file header tells our stores apart from any other SQLite file.
constexpr int32_t kApplicationId = 0x42545066;
constexpr int32_t kSchemaVersion = 1;
// Only another copy of the game holds the file's lock; give it time to finish its write. Once a
// write has failed, retries must not stall the frame: they try the lock and give up at once.
constexpr int kBusyTimeoutMs = 2000;
// What one more change may need: a page of the largest size SQLite has, and the frame's header.
constexpr uintmax_t kLogFrameBytes = 65536 + 24;
// The log is moved into the file once it holds this many pages and cut back to this size after,
// so that it stays near 130 kB instead of growing to megabytes between checkpoints.
constexpr int kCheckpointPages = 32;
constexpr int kLogLimitBytes = 32 * 4096;

// The kind column holds the PrefValue alternative's index: 0 int32, 1 float, 2 text. The loader
// vets every row, so kind carries no CHECK constraint: with one, each upsert cost SQLite 3.40
// nearly three times as long (about 70 us instead of 25 us).
constexpr const char* kCreateTable = R"sql(
CREATE TABLE prefs(
    key TEXT PRIMARY KEY NOT NULL,
    kind INTEGER NOT NULL,
    value
) WITHOUT ROWID;
)sql";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kErase = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs";

using Query = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

SaveProblem ProblemOf(int rc) {
    const int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return SaveProblem::Busy;
    if (primary == SQLITE_FULL) return SaveProblem::DiskFull;
    return SaveProblem::CannotWrite;
}

[[noreturn]] void Fail(sqlite3* db, int rc, const std::string& context) {
    const std::string reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) {
        throw PrefDatabase::NotAStore(reason);
    }
    throw PrefDatabase::CannotOpen(ProblemOf(rc), context + ": " + reason);
}

Query Prepare(sqlite3* db, const char* sql, const std::string& context) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Query query(raw, &sqlite3_finalize);
    if (rc != SQLITE_OK) Fail(db, rc, context);
    return query;
}

void Exec(sqlite3* db, const std::string& sql, const std::string& context) {
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Fail(db, rc, context);
}

// Steps a statement that yields at least one row; the row's first column is then readable.
Query QueryRow(sqlite3* db, const char* sql, const std::string& context) {
    Query query = Prepare(db, sql, context);
    const int rc = sqlite3_step(query.get());
    if (rc != SQLITE_ROW) Fail(db, rc, context);
    return query;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) return {};
    return {text, static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

int64_t QueryInt(sqlite3* db, const char* sql, const std::string& context) {
    return sqlite3_column_int64(QueryRow(db, sql, context).get(), 0);
}

std::string QueryText(sqlite3* db, const char* sql, const std::string& context) {
    return ColumnText(QueryRow(db, sql, context).get(), 0);
}

// Accepts a file that passes the integrity check and carries our mark; an empty file is laid
// out as a new store. A sound database that is not ours to write is refused and left alone.
// Returns false for an empty file that reading only leaves empty.
bool Vet(sqlite3* db, const std::string& file, const std::string& context, bool readOnly) {
    const std::string check = QueryText(db, "PRAGMA quick_check(1)", context);
    if (check != "ok") throw PrefDatabase::NotAStore("integrity check: " + check);
    if (QueryInt(db, "SELECT count(*) FROM sqlite_schema", context) == 0) {
        if (readOnly) return false;
        Exec(db,
             std::string("BEGIN;") + kCreateTable +
                 "PRAGMA application_id = " + std::to_string(kApplicationId) +
                 ";PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";COMMIT;",
             context);
        return true;
    }
    if (QueryInt(db, "PRAGMA application_id", context) != kApplicationId) {
        throw PrefStore::LeftUntouched(file +
                                       " is not a Brick Town preference store but another "
                                       "program's database; left it untouched");
    }
    const int64_t version = QueryInt(db, "PRAGMA user_version", context);
    if (version > kSchemaVersion) {
        throw PrefStore::LeftUntouched(
            file + " was saved by a newer version of Brick Town (store version " +
            std::to_string(version) + ", this one reads " + std::to_string(kSchemaVersion) +
            "); left it untouched");
    }
    if (version < kSchemaVersion) {
        throw PrefStore::LeftUntouched(file + " is a Brick Town store this version cannot use " +
                                       "(store version " + std::to_string(version) +
                                       "); left it untouched");
    }
    // The store makes neither: one planted in the file would run with the game's writes.
    if (QueryInt(db, "SELECT count(*) FROM sqlite_schema WHERE type IN ('trigger', 'view')",
                 context) > 0) {
        throw PrefStore::LeftUntouched(file +
                                       " holds triggers or views that Brick Town does not "
                                       "make; left it untouched");
    }
    return true;
}

const char* TypeName(int type) {
    switch (type) {
        case SQLITE_INTEGER:
            return "an integer";
        case SQLITE_FLOAT:
            return "a real";
        case SQLITE_TEXT:
            return "a text";
        case SQLITE_BLOB:
            return "a blob";
        default:
            return "NULL";
    }
}

// The row's value when it holds what the store writes for its kind; else none, and why.
std::optional<PrefValue> ReadValue(sqlite3_stmt* row, std::string& why) {
    const int type = sqlite3_column_type(row, 2);
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
        why = std::string(TypeName(sqlite3_column_type(row, 1))) + " where its kind belongs";
        return std::nullopt;
    }
    const int64_t kind = sqlite3_column_int64(row, 1);
    switch (kind) {
        case 0:
            if (type == SQLITE_INTEGER) {
                const int64_t value = sqlite3_column_int64(row, 2);
                if (value >= std::numeric_limits<int32_t>::min() &&
                    value <= std::numeric_limits<int32_t>::max()) {
                    return static_cast<int32_t>(value);
                }
                why = "the integer " + std::to_string(value) + ", beyond 32 bits";
                return std::nullopt;
            }
            if (type == SQLITE_FLOAT) {
                // Another tool wrote the number as a real; a whole one is still that number.
                const double real = sqlite3_column_double(row, 2);
                if (std::trunc(real) == real && real >= std::numeric_limits<int32_t>::min() &&
                    real <= std::numeric_limits<int32_t>::max())
                    return static_cast<int32_t>(real);
            }
            why = std::string(TypeName(type)) + " where an integer belongs";
            return std::nullopt;
        case 1:
            if (type == SQLITE_FLOAT || type == SQLITE_INTEGER)
                return static_cast<float>(sqlite3_column_double(row, 2));
            // SQLite stores a NaN as NULL.
            if (type == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
            why = std::string(TypeName(type)) + " where a float belongs";
            return std::nullopt;
        case 2:
            if (type == SQLITE_TEXT) return ColumnText(row, 2);
            why = std::string(TypeName(type)) + " where a text belongs";
            return std::nullopt;
        default:
            why = "a kind the store does not know (" + std::to_string(kind) + ")";
            return std::nullopt;
    }
}

// Only called on a file that is intact and carries our mark, so a statement that does not fit
// its tables means someone changed their layout.
Query PrepareOnLayout(sqlite3* db, const char* sql, const std::string& file) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    Query query(raw, &sqlite3_finalize);
    if (rc != SQLITE_OK) {
        throw PrefStore::LeftUntouched(file + " is a Brick Town store this version cannot use (" +
                                       sqlite3_errmsg(db) + "); left it untouched");
    }
    return query;
}

// Fills values with every row it can read. A row it cannot is left in the file for whoever wrote
// it and only described in unreadable: the rest of the progress must not go with it.
void Load(sqlite3* db, const Query& rows, PrefStore::Map& values,
          std::vector<PrefDatabase::Unreadable>& unreadable, const std::string& context) {
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const int keyType = sqlite3_column_type(rows.get(), 0);
        if (keyType != SQLITE_TEXT) {
            unreadable.push_back({std::nullopt, std::string("a row whose key is ") +
                                                    TypeName(keyType) + " instead of a text"});
            continue;
        }
        std::string key = ColumnText(rows.get(), 0);
        std::string why;
        std::optional<PrefValue> value = ReadValue(rows.get(), why);
        if (!value) {
            unreadable.push_back({key, "key \"" + key + "\" holds " + why});
            continue;
        }
        values.insert_or_assign(std::move(key), std::move(*value));
    }
    if (rc != SQLITE_DONE) Fail(db, rc, context);
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A default string_view has no data pointer, which SQLite would bind as NULL.
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(),
                      static_cast<int>(text.size()), SQLITE_STATIC);
}

// SQLite tells a full disk by SQLITE_FULL, but the process's file-size limit and a quota reach
// it as a plain failed write; ask the system whether the file can still grow by a log frame.
bool NoRoomLeft(const std::string& file) {
    struct statvfs disk {};
    if (statvfs(file.c_str(), &disk) == 0 && disk.f_bavail == 0) return true;
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
    for (const std::string& grown : {file, file + "-wal"}) {
        std::error_code absent;
        const uintmax_t size = std::filesystem::file_size(grown, absent);
        if (!absent && size + kLogFrameBytes > limit.rlim_cur) return true;
    }
    return false;
}

}  // namespace

namespace {

// Makes a missing file 0600 before SQLite does (it would make it 0644); SQLite gives its side
// files the mode of the file. A file that is there already is narrowed to 0600.
void PrepareFile(const std::filesystem::path& file, const std::string& context) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int code = errno;
        throw PrefDatabase::CannotOpen(
            code == ENOSPC || code == EDQUOT ? SaveProblem::DiskFull : SaveProblem::CannotWrite,
            context + ": " + std::generic_category().message(code));
    }
    ::fchmod(fd, 0600);
    ::close(fd);
}

}  // namespace

std::unique_ptr<PrefDatabase> PrefDatabase::Open(const std::filesystem::path& file,
                                                 PrefStore::Map& values,
                                                 std::vector<Unreadable>& unreadable,
                                                 bool waitForLocks) {
    const std::string context = "cannot use the preference store " + file.string();
    PrepareFile(file, context);
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    Connection db(raw, &sqlite3_close);
    if (rc != SQLITE_OK) Fail(db.get(), rc, context);
    // Until the file is proven ours, closing must not checkpoint its write-ahead log into it: a
    // file that gets moved aside or refused keeps exactly the bytes it had.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db.get(), waitForLocks ? kBusyTimeoutMs : 0);
    Query rows(nullptr, &sqlite3_finalize);
    Query upsert(nullptr, &sqlite3_finalize);
    Query erase(nullptr, &sqlite3_finalize);
    try {
        Vet(db.get(), file.string(), context, false);
        // Every statement is fitted to the tables before anything is written, so a refused
        // file is not even switched to write-ahead logging.
        rows = PrepareOnLayout(db.get(), kSelectAll, file.string());
        upsert = PrepareOnLayout(db.get(), kUpsert, file.string());
        erase = PrepareOnLayout(db.get(), kErase, file.string());
    } catch (const PrefStore::LeftUntouched&) {
        // A refused file stays where it is, so it may close as SQLite always closes: nothing
        // was written, and the side files that reading made go away with the connection.
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        throw;
    }
    if (QueryText(db.get(), "PRAGMA journal_mode = WAL", context) != "wal") {
        throw CannotOpen(SaveProblem::CannotWrite, context +
                                                       ": write-ahead logging is not "
                                                       "available");
    }
    // A commit is on the disk when it returns, so a power cut takes back only what the game had
    // not saved yet: at most the last second, since it saves every second and at each action.
    Exec(db.get(),
         "PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = " +
             std::to_string(kCheckpointPages) +
             "; PRAGMA journal_size_limit = " + std::to_string(kLogLimitBytes),
         context);
    Load(db.get(), rows, values, unreadable, context);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return std::unique_ptr<PrefDatabase>(
        new PrefDatabase(std::move(db), std::move(upsert), std::move(erase)));
}

void PrefDatabase::Read(const std::filesystem::path& file, PrefStore::Map& values,
                        std::vector<Unreadable>& unreadable) {
    const std::string context = "cannot read the preference store " + file.string();
    // Read-only first, which still sees the write-ahead log; then as an immutable file, which
    // does not need the log or a lock at all (a log that cannot be opened holds nothing).
    const std::string uri = "file:" + file.string();
    for (const std::string& name : {uri + "?mode=ro", uri + "?mode=ro&immutable=1"}) {
        sqlite3* raw = nullptr;
        const int rc =
            sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        Connection db(raw, &sqlite3_close);
        if (rc != SQLITE_OK) continue;
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        try {
            if (!Vet(db.get(), file.string(), context, true)) return;
            const Query rows = PrepareOnLayout(db.get(), kSelectAll, file.string());
            Load(db.get(), rows, values, unreadable, context);
            return;
        } catch (const CannotOpen&) {
            values.clear();
            unreadable.clear();
        }
    }
    throw CannotOpen(SaveProblem::CannotWrite, context);
}

PrefDatabase::PrefDatabase(Connection db, Statement upsert, Statement erase)
    : db_(std::move(db)), upsert_(std::move(upsert)), erase_(std::move(erase)) {}

PrefDatabase::~PrefDatabase() = default;

std::optional<PrefDatabase::Failure> PrefDatabase::Apply(std::span<const Change> changes) {
    std::optional<Failure> failure = Write(changes);
    // A log that cannot grow on a full disk still has the room it took before: once its pages
    // are in the file, the next write starts again at its beginning.
    if (failure && failure->problem == SaveProblem::DiskFull && Checkpoint())
        failure = Write(changes);
    return failure;
}

std::optional<PrefDatabase::Failure> PrefDatabase::Write(std::span<const Change> changes) {
    if (changes.empty()) return std::nullopt;
    sqlite3* db = db_.get();
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return Failed();
    const auto rollBack = [db] {
        if (sqlite3_get_autocommit(db) == 0)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    };
    try {
        for (const Change& change : changes) {
            sqlite3_stmt* statement =
                change.value != nullptr ? Bind(change.key, *change.value) : Bind(change.key);
            const int rc = sqlite3_step(statement);
            // The failure is read before the reset can touch the connection's error state.
            std::optional<Failure> failure;
            if (rc != SQLITE_DONE) failure = Failed();
            sqlite3_reset(statement);
            if (failure) {
                rollBack();
                return failure;
            }
        }
    } catch (...) {
        rollBack();
        throw;
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::optional<Failure> failure = Failed();
        rollBack();
        return failure;
    }
    return std::nullopt;
}

bool PrefDatabase::Checkpoint() {
    int logged = 0;
    int moved = 0;
    const int rc =
        sqlite3_wal_checkpoint_v2(db_.get(), "main", SQLITE_CHECKPOINT_PASSIVE, &logged, &moved);
    return rc == SQLITE_OK && logged > 0 && moved == logged;
}

std::optional<PrefDatabase::Failure> PrefDatabase::CopyTo(const std::filesystem::path& copy) {
    Query query = Prepare(db_.get(), "VACUUM INTO ?1", "cannot copy the preference store");
    const std::string name = copy.string();
    BindText(query.get(), 1, name);
    if (sqlite3_step(query.get()) == SQLITE_DONE) return std::nullopt;
    Failure failure = Failed();
    std::error_code ignored;
    std::filesystem::remove(copy, ignored);
    return failure;
}

void PrefDatabase::WaitForLocks(bool wait) {
    sqlite3_busy_timeout(db_.get(), wait ? kBusyTimeoutMs : 0);
}

sqlite3_stmt* PrefDatabase::Bind(std::string_view key, const PrefValue& value) {
    sqlite3_stmt* statement = upsert_.get();
    BindText(statement, 1, key);
    sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
    if (const auto* number = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(statement, 3, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, 3, *real);
    } else {
        BindText(statement, 3, std::get<std::string>(value));
    }
    return statement;
}

sqlite3_stmt* PrefDatabase::Bind(std::string_view key) {
    BindText(erase_.get(), 1, key);
    return erase_.get();
}

PrefDatabase::Failure PrefDatabase::Failed() const {
    const int rc = sqlite3_extended_errcode(db_.get());
    const int primary = rc & 0xff;
    Failure failure{SaveProblem::CannotWrite, sqlite3_errmsg(db_.get())};
    const bool failedToGrow = rc == SQLITE_IOERR_WRITE || rc == SQLITE_IOERR_TRUNCATE;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        failure.problem = SaveProblem::Busy;
    } else if (primary == SQLITE_FULL) {
        failure.problem = SaveProblem::DiskFull;
    } else if (failedToGrow && NoRoomLeft(sqlite3_db_filename(db_.get(), "main"))) {
        failure.problem = SaveProblem::DiskFull;
        failure.reason += ", no room left for the file";
    }
    return failure;
}

}  // namespace bt
