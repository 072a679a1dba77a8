/*
 * Passes static preference calls on to one process-wide store pointer. Use sets it; calls that
 * take a key go through Store(), which throws while it is null, whereas Save, saveProblem and
 * store() look at the pointer themselves and so work without a store.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <stdexcept>

#include "platform/prefs/PrefStore.h"

namespace bt {
namespace {

// Borrowed: replacing or clearing it deletes nothing.
PrefStore* installed = nullptr;

PrefStore& Store() {
    if (installed == nullptr) {
        throw std::logic_error("PlayerPrefs used before the engine installed a preference store");
    }
    return *installed;
}

}  // namespace

void PlayerPrefs::Use(PrefStore* store) {
    installed = store;
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t def) {
    return Store().GetInt(key, def);
}

float PlayerPrefs::GetFloat(std::string_view key, float def) {
    return Store().GetFloat(key, def);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) {
    return Store().GetString(key, def);
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    Store().SetInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}

SaveProblem PlayerPrefs::saveProblem() {
    return installed != nullptr ? installed->saveProblem() : SaveProblem::None;
}

void PlayerPrefs::Save() {
    // PeriodicSave calls this from its timer, so a missing store is skipped here rather than
    // thrown on.
    if (installed != nullptr) installed->Save();
}

PrefStore* PlayerPrefs::store() {
    return installed;
}

}  // namespace bt
