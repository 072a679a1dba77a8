/*
 * Keeps the preferences in a map in memory and writes each real change to a SQLite file at once.
 * Reads are answered from the map alone, so they stay right while the disk refuses writes. A key
 * whose write failed waits in unsaved_, and the next change, a RetryUnsaved() call or the
 * destructor sends the waiting keys together. problem_ holds the current kind of failure, so that
 * a lasting one is reported once.
 */
#include "platform/prefs/PrefStore.h"

#include <bit>
#include <ctime>
#include <iostream>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/prefs/PrefDatabase.h"

namespace bt {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.db";
// SQLite's side files go with the file they belong to: left behind, a hot journal would be
// played into the fresh store.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// Exact to the second only, so two moves within one second get the same stamp and MoveAside has to
// tell them apart.
std::string LocalStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

void Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) {
        throw std::runtime_error("cannot move the broken preference store " + from.string() +
                                 " aside to " + to.string() + ": " + error.message());
    }
}

// Moves the file and its companions to prefs.db.corrupt-<local time>, never over an earlier
// copy, and gives the new name.
fs::path MoveAside(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + LocalStamp();
    fs::path aside = base;
    // The first copy carries no number; if that name is taken, "-2" is tried, then "-3", until one
    // is free.
    for (int copy = 2; fs::exists(aside); ++copy) aside = base + "-" + std::to_string(copy);
    Rename(file, aside);
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion = file.string() + suffix;
        // The suffix goes after the new name, because SQLite finds a log by the name of its
        // database.
        if (fs::exists(companion)) Rename(companion, aside.string() + suffix);
    }
    return aside;
}

// SQLite's reasons can span lines (and so can a path); the report must stay one line.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

// Null for an absent key and also for one stored as another type, so GetInt on a key saved by
// SetFloat gives the caller's default.
template <class T>
const T* Find(const PrefStore::Map& values, std::string_view key) {
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

// Bitwise for floats, so that -0 and NaN payloads still reach the file.
bool SameValue(const PrefValue& a, const PrefValue& b) {
    // The integer 1 and the float 1 count as different, so a change of type is saved; the std::get
    // below relies on the types being equal.
    if (a.index() != b.index()) return false;
    if (const auto* real = std::get_if<float>(&a)) {
        // With == a NaN would never match itself, and saving it again would write to the file each
        // time.
        return std::bit_cast<uint32_t>(*real) == std::bit_cast<uint32_t>(std::get<float>(b));
    }
    return a == b;
}

}  // namespace

// Only NotAStore leads to a fresh file; a refused or unusable one is reported to the caller by
// exception and stays in place. A failure of the second attempt is thrown as well.
std::unique_ptr<PrefStore> PrefStore::Open(const fs::path& dir) {
    std::error_code error;
    fs::create_directories(dir, error);
    if (error) {
        throw std::runtime_error("cannot create the save directory " + dir.string() + ": " +
                                 error.message());
    }
    const fs::path file = dir / kFileName;
    Map values;
    std::vector<std::string> unreadable;
    std::unique_ptr<PrefDatabase> db;
    try {
        db = PrefDatabase::Open(file, values, unreadable);
    } catch (const PrefDatabase::NotAStore& broken) {
        // Unwinding has already closed the failed connection, so SQLite no longer has the files
        // open when they are renamed.
        const fs::path aside = MoveAside(file);
        std::cerr << OneLine("bricktown: " + file.string() + " is not a valid preference store (" +
                             broken.what() + "); moved it to " + aside.string() +
                             " and started fresh")
                  << std::endl;
        // Loading may have read some rows before it met the damage; they must not mix with the
        // fresh store.
        values.clear();
        unreadable.clear();
        db = PrefDatabase::Open(file, values, unreadable);
    }
    for (const std::string& row : unreadable) {
        std::cerr << OneLine("bricktown: " + file.string() + ": " + row +
                             "; it reads as absent and stays in the file as it is")
                  << std::endl;
    }
    return std::unique_ptr<PrefStore>(new PrefStore(std::move(db), file, std::move(values)));
}

// Without a database Save() returns at once, so unsaved_ stays empty and db_ is not dereferenced.
std::unique_ptr<PrefStore> PrefStore::InMemory() {
    return std::unique_ptr<PrefStore>(new PrefStore(nullptr, {}, {}));
}

PrefStore::PrefStore(std::unique_ptr<PrefDatabase> db, fs::path file, Map values)
    : db_(std::move(db)), file_(std::move(file)), values_(std::move(values)) {}

PrefStore::~PrefStore() {
    if (unsaved_.empty()) return;
    // No later retry can follow this one, so it may wait for another process's lock.
    db_->WaitForLocks(true);
    RetryUnsaved();
    if (unsaved_.empty()) return;
    std::string keys;
    for (const std::string& key : unsaved_) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
    std::cerr << OneLine("bricktown: could not save " + keys + " to " + file_.string())
              << std::endl;
}

int32_t PrefStore::GetInt(std::string_view key, int32_t def) const {
    const auto* value = Find<int32_t>(values_, key);
    return value != nullptr ? *value : def;
}

float PrefStore::GetFloat(std::string_view key, float def) const {
    const auto* value = Find<float>(values_, key);
    return value != nullptr ? *value : def;
}

std::string PrefStore::GetString(std::string_view key, std::string_view def) const {
    const auto* value = Find<std::string>(values_, key);
    return value != nullptr ? *value : std::string(def);
}

void PrefStore::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}

void PrefStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PrefStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    // A row that could not be read counts as absent too, so deleting its key leaves it in the
    // file.
    if (it == values_.end()) return;
    values_.erase(it);
    Save(key);
}

void PrefStore::Set(std::string_view key, PrefValue value) {
    const auto it = values_.find(key);
    // An unchanged value is on disk or already waiting for it; the game re-saves some keys
    // every step.
    if (it != values_.end() && SameValue(it->second, value)) return;
    if (it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    // The map must hold the new value by now, since Save() reads it from there; it stays even if
    // the write fails.
    Save(key);
}

// Sends the key's state in the map, where absence means delete. If "a" is waiting when "b" is set,
// both go in one batch, and both wait on if it fails.
void PrefStore::Save(std::string_view key) {
    if (!db_) return;
    if (unsaved_.empty()) {
        const auto it = values_.find(key);
        const PrefDatabase::Change change{key, it != values_.end() ? &it->second : nullptr};
        const auto failure = db_->Apply({&change, 1});
        if (!failure) return;
        unsaved_.emplace(key);
        Refused(failure->problem, failure->reason);
        return;
    }
    unsaved_.emplace(key);
    RetryUnsaved();
}

void PrefStore::RetryUnsaved() {
    if (unsaved_.empty()) return;
    // The changes point into unsaved_ and values_, so neither may be modified until Apply returns.
    std::vector<PrefDatabase::Change> changes;
    changes.reserve(unsaved_.size());
    for (const std::string& key : unsaved_) {
        // The value is looked up now, not when its write failed: a key set to 1 and then to 2
        // while waiting is written as 2.
        const auto it = values_.find(key);
        changes.push_back({key, it != values_.end() ? &it->second : nullptr});
    }
    if (const auto failure = db_->Apply(changes)) {
        Refused(failure->problem, failure->reason);
        return;
    }
    // The batch lands whole or not at all, so the waiting keys can be dropped together.
    unsaved_.clear();
    Landed();
}

void PrefStore::Refused(SaveProblem problem, const std::string& reason) {
    // Busy, Busy, DiskFull gives two reports, not three.
    if (problem == problem_) return;
    problem_ = problem;
    // Retries come every second from the frame thread; none of them may stall it.
    db_->WaitForLocks(false);
    std::cerr << OneLine("bricktown: cannot save to " + file_.string() + " (" + reason +
                         "); progress stays in memory and is saved again once it can be")
              << std::endl;
}

void PrefStore::Landed() {
    if (problem_ == SaveProblem::None) return;
    problem_ = SaveProblem::None;
    // Restores the wait that Refused() turned off, so that a lock held briefly does not count as a
    // new failure.
    db_->WaitForLocks(true);
    std::cerr << "bricktown: saving to " << file_.string() << " again" << std::endl;
}

}  // namespace bt
