#include "platform/prefs/PrefDatabase.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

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

[[noreturn]] void Fail(sqlite3* db, int rc, const std::string& context) {
    const std::string reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) {
        throw PrefDatabase::NotAStore(reason);
    }
    throw std::runtime_error(context + ": " + reason);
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
void Vet(sqlite3* db, const std::string& file, const std::string& context) {
    const std::string check = QueryText(db, "PRAGMA quick_check(1)", context);
    if (check != "ok") throw PrefDatabase::NotAStore("integrity check: " + check);
    if (QueryInt(db, "SELECT count(*) FROM sqlite_schema", context) == 0) {
        Exec(db,
             std::string("BEGIN;") + kCreateTable +
                 "PRAGMA application_id = " + std::to_string(kApplicationId) +
                 ";PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";COMMIT;",
             context);
        return;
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
            why = std::string(TypeName(type)) + " where an integer belongs";
            return std::nullopt;
        case 1:
            if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(row, 2));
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
          std::vector<std::string>& unreadable, const std::string& context) {
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const int keyType = sqlite3_column_type(rows.get(), 0);
        if (keyType != SQLITE_TEXT) {
            unreadable.push_back(std::string("a row whose key is ") + TypeName(keyType) +
                                 " instead of a text");
            continue;
        }
        std::string key = ColumnText(rows.get(), 0);
        std::string why;
        std::optional<PrefValue> value = ReadValue(rows.get(), why);
        if (!value) {
            unreadable.push_back("key \"" + key + "\" holds " + why);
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

std::unique_ptr<PrefDatabase> PrefDatabase::Open(const std::filesystem::path& file,
                                                 PrefStore::Map& values,
                                                 std::vector<std::string>& unreadable) {
    const std::string context = "cannot use the preference store " + file.string();
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection db(raw, &sqlite3_close);
    if (rc != SQLITE_OK) Fail(db.get(), rc, context);
    // Until the file is proven ours, closing must not checkpoint its write-ahead log into it: a
    // file that gets moved aside or refused keeps exactly the bytes it had.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    Query rows(nullptr, &sqlite3_finalize);
    Query upsert(nullptr, &sqlite3_finalize);
    Query erase(nullptr, &sqlite3_finalize);
    try {
        Vet(db.get(), file.string(), context);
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
        throw std::runtime_error(context + ": write-ahead logging is not available");
    }
    Exec(db.get(), "PRAGMA synchronous = NORMAL", context);
    Load(db.get(), rows, values, unreadable, context);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return std::unique_ptr<PrefDatabase>(
        new PrefDatabase(std::move(db), std::move(upsert), std::move(erase)));
}

PrefDatabase::PrefDatabase(Connection db, Statement upsert, Statement erase)
    : db_(std::move(db)), upsert_(std::move(upsert)), erase_(std::move(erase)) {}

PrefDatabase::~PrefDatabase() = default;

std::optional<PrefDatabase::Failure> PrefDatabase::Apply(std::span<const Change> changes) {
    if (changes.empty()) return std::nullopt;
    // One change is its own transaction; a batch of retried ones lands together or not at all.
    const bool batch = changes.size() > 1;
    if (batch && sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return Failed();
    for (const Change& change : changes) {
        sqlite3_stmt* statement =
            change.value != nullptr ? Bind(change.key, *change.value) : Bind(change.key);
        const int rc = sqlite3_step(statement);
        // The failure is read before the reset can touch the connection's error state.
        std::optional<Failure> failure;
        if (rc != SQLITE_DONE) failure = Failed();
        sqlite3_reset(statement);
        if (failure) {
            if (sqlite3_get_autocommit(db_.get()) == 0)
                sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            return failure;
        }
    }
    if (batch && sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::optional<Failure> failure = Failed();
        if (sqlite3_get_autocommit(db_.get()) == 0)
            sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return failure;
    }
    return std::nullopt;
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
