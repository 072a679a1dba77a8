#include "platform/prefs/PrefStore.h"

#include <bit>
#include <ctime>
#include <iostream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/prefs/PrefDatabase.h"

namespace bt {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.db";
// SQLite's side files go with the file they belong to: left behind, a hot journal would be
// played into the fresh store.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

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
    for (int copy = 2; fs::exists(aside); ++copy) aside = base + "-" + std::to_string(copy);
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

template <class T>
const T* Find(const PrefStore::Map& values, std::string_view key) {
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

// Bitwise for floats, so that -0 and NaN payloads still reach the file.
bool SameValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* real = std::get_if<float>(&a)) {
        return std::bit_cast<uint32_t>(*real) == std::bit_cast<uint32_t>(std::get<float>(b));
    }
    return a == b;
}

}  // namespace

std::unique_ptr<PrefStore> PrefStore::Open(const fs::path& dir) {
    std::error_code error;
    fs::create_directories(dir, error);
    if (error) {
        throw std::runtime_error("cannot create the save directory " + dir.string() + ": " +
                                 error.message());
    }
    const fs::path file = dir / kFileName;
    Map values;
    try {
        auto db = PrefDatabase::Open(file, values);
        return std::unique_ptr<PrefStore>(new PrefStore(std::move(db), std::move(values)));
    } catch (const PrefDatabase::NotAStore& broken) {
        const fs::path aside = MoveAside(file);
        std::cerr << OneLine("bricktown: " + file.string() + " is not a valid preference store (" +
                             broken.what() + "); moved it to " + aside.string() +
                             " and started fresh")
                  << std::endl;
    }
    values.clear();
    auto db = PrefDatabase::Open(file, values);
    return std::unique_ptr<PrefStore>(new PrefStore(std::move(db), std::move(values)));
}

std::unique_ptr<PrefStore> PrefStore::InMemory() {
    return std::unique_ptr<PrefStore>(new PrefStore(nullptr, {}));
}

PrefStore::PrefStore(std::unique_ptr<PrefDatabase> db, Map values)
    : db_(std::move(db)), values_(std::move(values)) {}

PrefStore::~PrefStore() = default;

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
    if (it == values_.end()) return;
    if (db_) db_->Erase(key);
    values_.erase(it);
}

void PrefStore::Set(std::string_view key, PrefValue value) {
    const auto it = values_.find(key);
    // An unchanged value is already on disk; the game re-saves some keys every step.
    if (it != values_.end() && SameValue(it->second, value)) return;
    // Disk first: a failed write throws before the in-memory copy could run ahead of the file.
    if (db_) db_->Write(key, value);
    if (it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

}  // namespace bt
