#include "platform/prefs/PrefDatabase.h"

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace bt {
namespace {

// "BTPf" in the file header tells our stores apart from any other SQLite file.
constexpr int32_t kApplicationId = 0x42545066;
constexpr int32_t kSchemaVersion = 1;
// Only another copy of the game holds the file's lock; give it time to finish its write.
constexpr int kBusyTimeoutMs = 2000;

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
// out as a new store.
void Vet(sqlite3* db, const std::string& context) {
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
    if (QueryInt(db, "PRAGMA application_id", context) != kApplicationId ||
        QueryInt(db, "PRAGMA user_version", context) != kSchemaVersion) {
        throw PrefDatabase::NotAStore("it is not a Brick Town preference file");
    }
}

PrefValue ReadValue(sqlite3_stmt* row, const std::string& key) {
    const int type = sqlite3_column_type(row, 2);
    switch (sqlite3_column_int64(row, 1)) {
        case 0:
            if (type == SQLITE_INTEGER) {
                const int64_t value = sqlite3_column_int64(row, 2);
                if (value >= std::numeric_limits<int32_t>::min() &&
                    value <= std::numeric_limits<int32_t>::max()) {
                    return static_cast<int32_t>(value);
                }
            }
            break;
        case 1:
            if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(row, 2));
            // SQLite stores a NaN as NULL.
            if (type == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
            break;
        case 2:
            if (type == SQLITE_TEXT) return ColumnText(row, 2);
            break;
        default:
            break;
    }
    throw PrefDatabase::NotAStore("key \"" + key + "\" holds a value the store never writes");
}

// Only called on a file that is intact and carries our mark, so a statement that does not fit
// its tables means someone changed their layout.
Query PrepareOnLayout(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    Query query(raw, &sqlite3_finalize);
    if (rc != SQLITE_OK) {
        throw PrefDatabase::NotAStore(std::string("unexpected layout: ") + sqlite3_errmsg(db));
    }
    return query;
}

void Load(sqlite3* db, PrefStore::Map& values, const std::string& context) {
    const Query rows = PrepareOnLayout(db, kSelectAll);
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT) {
            throw PrefDatabase::NotAStore("a key that is not text");
        }
        std::string key = ColumnText(rows.get(), 0);
        PrefValue value = ReadValue(rows.get(), key);
        values.insert_or_assign(std::move(key), std::move(value));
    }
    if (rc != SQLITE_DONE) Fail(db, rc, context);
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A default string_view has no data pointer, which SQLite would bind as NULL.
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(),
                      static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

std::unique_ptr<PrefDatabase> PrefDatabase::Open(const std::filesystem::path& file,
                                                 PrefStore::Map& values) {
    const std::string context = "cannot use the preference store " + file.string();
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection db(raw, &sqlite3_close);
    if (rc != SQLITE_OK) Fail(db.get(), rc, context);
    // Until the file is proven ours, closing must not checkpoint its write-ahead log into it: a
    // file that gets moved aside keeps exactly the bytes it had.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    Vet(db.get(), context);
    if (QueryText(db.get(), "PRAGMA journal_mode = WAL", context) != "wal") {
        throw std::runtime_error(context + ": write-ahead logging is not available");
    }
    Exec(db.get(), "PRAGMA synchronous = NORMAL", context);
    Load(db.get(), values, context);
    Query upsert = PrepareOnLayout(db.get(), kUpsert);
    Query erase = PrepareOnLayout(db.get(), kErase);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return std::unique_ptr<PrefDatabase>(
        new PrefDatabase(file, std::move(db), std::move(upsert), std::move(erase)));
}

PrefDatabase::PrefDatabase(std::filesystem::path file, Connection db, Statement upsert,
                           Statement erase)
    : file_(std::move(file)),
      db_(std::move(db)),
      upsert_(std::move(upsert)),
      erase_(std::move(erase)) {}

PrefDatabase::~PrefDatabase() = default;

void PrefDatabase::Write(std::string_view key, const PrefValue& value) {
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
    Run(statement, "save", key);
}

void PrefDatabase::Erase(std::string_view key) {
    BindText(erase_.get(), 1, key);
    Run(erase_.get(), "delete", key);
}

void PrefDatabase::Run(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    const int rc = sqlite3_step(statement);
    // Keep this step's message before the reset can touch the connection's error state.
    const std::string reason = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db_.get());
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE) {
        throw std::runtime_error("cannot " + std::string(what) + " preference \"" +
                                 std::string(key) + "\" in " + file_.string() + ": " + reason);
    }
}

}  // namespace bt
