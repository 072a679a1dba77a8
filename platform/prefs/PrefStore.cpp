#include "platform/prefs/PrefStore.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <exception>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/prefs/PrefDatabase.h"
#include "platform/prefs/PrefSalvage.h"

namespace bt {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.db";
// SQLite's side files go with the file they belong to: left behind, a hot journal would be
// played into the fresh store.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};
// Saves are the player's own: nobody else on the machine reads them.
constexpr fs::perms kDirPerms = fs::perms::owner_all;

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

// file.<what>-<local time>, never the name of an earlier copy.
fs::path FreeName(const fs::path& file, const std::string& what) {
    const std::string base = file.string() + "." + what + "-" + LocalStamp();
    fs::path name = base;
    for (int copy = 2; fs::exists(name); ++copy) name = base + "-" + std::to_string(copy);
    return name;
}

void Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) {
        throw std::runtime_error("cannot move the broken preference store " + from.string() +
                                 " aside to " + to.string() + ": " + error.message());
    }
}

// Moves the file and its companions to prefs.db.corrupt-<local time> and gives the new name.
fs::path MoveAside(const fs::path& file) {
    const fs::path aside = FreeName(file, "corrupt");
    Rename(file, aside);
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion = file.string() + suffix;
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

void Say(const std::string& line) {
    std::cerr << OneLine("bricktown: " + line) << std::endl;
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

// The directory and any missing parent made 0700, whatever the umask; one that is there keeps
// the mode its owner gave it.
void MakeDir(const fs::path& dir) {
    std::error_code error;
    if (dir.empty() || fs::is_directory(dir, error)) return;
    MakeDir(dir.parent_path());
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        const int code = errno;
        throw PrefDatabase::CannotOpen(
            code == ENOSPC ? SaveProblem::DiskFull : SaveProblem::CannotWrite,
            "cannot create the save directory " + dir.string() + ": " +
                std::generic_category().message(code));
    }
    fs::permissions(dir, kDirPerms, error);
}

bool NoRoom(const fs::path& dir) {
    struct statvfs disk {};
    return statvfs(dir.c_str(), &disk) == 0 && disk.f_bavail == 0;
}

}  // namespace

// Everything Open does before the store exists: vetting, salvaging, falling back to reading.
class PrefStoreOpener {
  public:
    explicit PrefStoreOpener(fs::path dir) : dir_(std::move(dir)), file_(dir_ / kFileName) {}

    std::unique_ptr<PrefStore> Open() {
        CheckShape();
        std::unique_ptr<PrefDatabase> db;
        std::optional<PrefStore::Damage> damage;
        std::optional<PrefDatabase::CannotOpen> refused;
        try {
            MakeDir(dir_);
            db = OpenOrSalvage(damage);
        } catch (const PrefDatabase::CannotOpen& e) {
            refused = e;
            // SQLite calls a side file it could not make room for an I/O error.
            if (refused->problem == SaveProblem::CannotWrite && NoRoom(dir_))
                refused->problem = SaveProblem::DiskFull;
        }
        bool unreadableFile = false;
        if (refused && damage) {
            // What was salvaged stays; a damaged file that could not be moved aside is never
            // written over.
            unreadableFile = damage->aside.empty();
        } else if (refused) {
            values_.clear();
            unreadable_.clear();
            unreadableFile = !ReadWhatCan(damage);
        }
        if (refused) {
            const char* then = "the game runs from memory and saves once it can";
            if (unreadableFile)
                then = damage ? "the damaged file stays as it is and this session never writes "
                                "over it"
                              : "the saved game cannot be read either, so this session starts "
                                "fresh and never writes over it";
            Say("cannot save to " + file_.string() + " (" + refused->what() + "); " + then);
        }
        std::set<std::string, std::less<>> unreadableRows;
        for (const PrefDatabase::Unreadable& row : unreadable_) {
            Say(file_.string() + ": " + row.why + "; it reads as absent and stays in the file");
            if (row.key) unreadableRows.insert(*row.key);
        }
        auto store =
            std::unique_ptr<PrefStore>(new PrefStore(std::move(db), file_, std::move(values_)));
        store->unreadableRows_ = std::move(unreadableRows);
        store->damage_ = std::move(damage);
        store->unreadableFile_ = unreadableFile;
        if (refused) store->problem_ = refused->problem;
        if (store->damage_) {
            // Everything salvaged goes into the fresh file at once.
            for (const auto& [key, value] : store->values_) store->unsaved_.insert(key);
            store->Save();
        }
        return store;
    }

  private:
    // A path that can never hold a store is the caller's mistake, not a passing state of the
    // disk: a folder that is a file, or lies under one, or a store file that is not a file.
    void CheckShape() const {
        std::error_code error;
        for (fs::path at = dir_; !at.empty(); at = at.parent_path()) {
            const fs::file_status status = fs::status(at, error);
            if (fs::exists(status) && !fs::is_directory(status)) {
                throw std::runtime_error("cannot use " + dir_.string() +
                                         " as the save directory: " + at.string() +
                                         " is not a directory");
            }
            if (at == at.parent_path()) break;
        }
        const fs::file_status store = fs::status(file_, error);
        if (fs::exists(store) && !fs::is_regular_file(store)) {
            throw std::runtime_error("cannot use the preference store " + file_.string() +
                                     ": it is not a regular file");
        }
    }

    std::unique_ptr<PrefDatabase> OpenOrSalvage(std::optional<PrefStore::Damage>& damage) {
        try {
            return PrefDatabase::Open(file_, values_, unreadable_);
        } catch (const PrefDatabase::NotAStore& broken) {
            values_.clear();
            unreadable_.clear();
            PrefStore::Damage found;
            PrefSalvage::Rows(file_, values_);
            found.kept = values_.size();
            fs::path aside;
            try {
                aside = MoveAside(file_);
            } catch (const std::runtime_error& e) {
                damage = std::move(found);
                throw PrefDatabase::CannotOpen(SaveProblem::CannotWrite, e.what());
            }
            found.aside = aside.string();
            Say(file_.string() + " is not a valid preference store (" + broken.what() +
                "); moved it to " + aside.string() + ", kept " + std::to_string(found.kept) +
                " saved values from it and started on those");
            damage = std::move(found);
            Map ignored;
            std::vector<PrefDatabase::Unreadable> none;
            return PrefDatabase::Open(file_, ignored, none);
        }
    }

    // Reads the file without writing anything, salvaging a damaged one; false when it is there
    // but must not be written over.
    bool ReadWhatCan(std::optional<PrefStore::Damage>& damage) {
        std::error_code error;
        if (!fs::exists(file_, error) && !error) return true;
        try {
            PrefDatabase::Read(file_, values_, unreadable_);
            return true;
        } catch (const PrefDatabase::NotAStore&) {
            values_.clear();
            unreadable_.clear();
            PrefSalvage::Rows(file_, values_);
            damage = PrefStore::Damage{values_.size(), {}};
            return false;
        } catch (const std::exception&) {
            values_.clear();
            unreadable_.clear();
            return false;
        }
    }

    using Map = PrefStore::Map;
    fs::path dir_;
    fs::path file_;
    Map values_;
    std::vector<PrefDatabase::Unreadable> unreadable_;
};

std::unique_ptr<PrefStore> PrefStore::Open(const fs::path& dir) {
    return PrefStoreOpener(dir).Open();
}

// Without a database Save() returns at once, so unsaved_ stays empty and db_ is not dereferenced.
std::unique_ptr<PrefStore> PrefStore::InMemory() {
    return std::unique_ptr<PrefStore>(new PrefStore(nullptr, {}, {}));
}

PrefStore::PrefStore(std::unique_ptr<PrefDatabase> db, fs::path file, Map values)
    : db_(std::move(db)), file_(std::move(file)), values_(std::move(values)) {}

PrefStore::~PrefStore() {
    if (unsaved_.empty() || file_.empty() || unreadableFile_) return;
    if (db_) db_->WaitForLocks(true);
    Save();
    if (unsaved_.empty()) return;
    std::string keys;
    for (const std::string& key : unsaved_) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
    Say("could not save " + keys + " to " + file_.string());
}

int32_t PrefStore::GetInt(std::string_view key, int32_t def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (const auto* number = std::get_if<int32_t>(&it->second)) return *number;
    // A whole number the file holds as a float ("Coin" 5000.0) is still that number.
    if (const auto* real = std::get_if<float>(&it->second)) {
        const float whole = *real;
        if (std::isfinite(whole) && std::trunc(whole) == whole && whole >= -2147483648.0f &&
            whole < 2147483648.0f)
            return static_cast<int32_t>(whole);
    }
    return def;
}

float PrefStore::GetFloat(std::string_view key, float def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (const auto* real = std::get_if<float>(&it->second)) return *real;
    if (const auto* number = std::get_if<int32_t>(&it->second)) return static_cast<float>(*number);
    return def;
}

std::string PrefStore::GetString(std::string_view key, std::string_view def) const {
    const auto it = values_.find(key);
    const auto* text = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return text != nullptr ? *text : std::string(def);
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
    if (it == values_.end()) return;
    std::optional<PrefValue> before = std::move(it->second);
    values_.erase(it);
    Changed(key, std::move(before));
}

void PrefStore::Set(std::string_view key, PrefValue value) {
    const auto it = values_.find(key);
    // An unchanged value is on disk or already waiting for it; the game re-saves some keys
    // every step.
    if (it != values_.end() && SameValue(it->second, value)) return;
    std::optional<PrefValue> before;
    if (it != values_.end()) {
        before = std::exchange(it->second, std::move(value));
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    Changed(key, std::move(before));
}

void PrefStore::Changed(std::string_view key, std::optional<PrefValue> before) {
    if (depth_ > 0 && !undo_.contains(key))
        undo_.emplace(std::string(key), Undo{std::move(before), unsaved_.contains(key)});
    unsaved_.emplace(key);
}

void PrefStore::Save() {
    if (unsaved_.empty() || depth_ > 0 || file_.empty() || unreadableFile_) return;
    if (!Writable() || !KeepUnreadableRows()) return;
    std::vector<PrefDatabase::Change> changes;
    changes.reserve(unsaved_.size());
    for (const std::string& key : unsaved_) {
        const auto it = values_.find(key);
        changes.push_back({key, it != values_.end() ? &it->second : nullptr});
    }
    if (const auto failure = db_->Apply(changes)) {
        Refused(failure->problem, failure->reason);
        return;
    }
    for (const std::string& key : unsaved_) unreadableRows_.erase(key);
    unsaved_.clear();
    Landed();
}

bool PrefStore::Writable() {
    if (db_) return true;
    try {
        Map ignored;
        std::vector<PrefDatabase::Unreadable> rows;
        MakeDir(file_.parent_path());
        // Tried every second from the frame thread: it must not wait for another's lock.
        db_ = PrefDatabase::Open(file_, ignored, rows, false);
        db_->WaitForLocks(problem_ == SaveProblem::None);
        for (const PrefDatabase::Unreadable& row : rows)
            if (row.key) unreadableRows_.insert(*row.key);
        return true;
    } catch (const PrefDatabase::CannotOpen& e) {
        const bool full = e.problem == SaveProblem::CannotWrite && NoRoom(file_.parent_path());
        Refused(full ? SaveProblem::DiskFull : e.problem, e.what());
    } catch (const std::exception& e) {
        // The file went bad or foreign while the game ran from memory: leave it to the next run.
        Refused(SaveProblem::CannotWrite, e.what());
    }
    return false;
}

bool PrefStore::KeepUnreadableRows() {
    bool replaces = false;
    for (const std::string& key : unsaved_) replaces = replaces || unreadableRows_.contains(key);
    if (!replaces) return true;
    const fs::path copy = FreeName(file_, "unreadable");
    if (const auto failure = db_->CopyTo(copy)) {
        Refused(failure->problem, failure->reason);
        return false;
    }
    std::error_code ignored;
    fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write, ignored);
    Say("kept a copy of " + file_.string() + " as " + copy.string() +
        " before replacing the rows it could not read");
    unreadableRows_.clear();
    return true;
}

PrefStore::Transaction::Transaction(PrefStore& store)
    : store_(store), exceptions_(std::uncaught_exceptions()) {
    store_.BeginTransaction();
}

PrefStore::Transaction::~Transaction() {
    store_.EndTransaction(std::uncaught_exceptions() > exceptions_);
}

void PrefStore::BeginTransaction() {
    ++depth_;
}

void PrefStore::EndTransaction(bool unwinding) {
    failed_ = failed_ || unwinding;
    if (--depth_ > 0) return;
    if (failed_) {
        RollBack();
        return;
    }
    try {
        Save();
    } catch (const std::exception& e) {
        // Nothing reached the file; memory goes back to match it, as if the action never ran.
        RollBack();
        Say(std::string("an action was not saved and was undone: ") + e.what());
    }
    undo_.clear();
}

void PrefStore::RollBack() {
    for (auto& [key, undo] : undo_) {
        if (undo.value)
            values_.insert_or_assign(key, std::move(*undo.value));
        else
            values_.erase(key);
        if (!undo.wasUnsaved) unsaved_.erase(key);
    }
    undo_.clear();
    failed_ = false;
}

void PrefStore::Refused(SaveProblem problem, const std::string& reason) {
    if (problem == problem_) return;
    problem_ = problem;
    // Saves come every second from the frame thread; none of them may stall it.
    if (db_) db_->WaitForLocks(false);
    Say("cannot save to " + file_.string() + " (" + reason +
        "); progress stays in memory and is saved again once it can be");
}

void PrefStore::Landed() {
    if (problem_ == SaveProblem::None) return;
    problem_ = SaveProblem::None;
    db_->WaitForLocks(true);
    Say("saving to " + file_.string() + " again");
}

}  // namespace bt
