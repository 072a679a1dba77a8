#include "platform/localization/LocalizationManager.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/assets/TextTable.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bt {

namespace {

constexpr size_t kEnglish = 0;
constexpr std::array<const char*, 3> kTableFiles{"texts/en.txt", "texts/zh.txt", "texts/ar.txt"};

// The game saves its language here, as 0 Chinese, 1 English, 2 Arabic, every time it tells the
// package a new one; reading it back keeps the two from disagreeing after a restart.
constexpr std::string_view kSavedLanguageKey = "CurrentLanguage";
constexpr std::array<size_t, 3> kSavedValueToLanguage{1, 0, 2};

struct State {
    size_t current = kEnglish;
    std::array<std::optional<TextTable>, 3> tables;
    std::map<LocalizationManager::ListenerId, LocalizationManager::Listener> listeners;
    LocalizationManager::ListenerId nextId = 1;
};

State& state() {
    static State s;
    return s;
}

const TextTable& Table(size_t language) {
    auto& table = state().tables[language];
    if (!table) table.emplace(kTableFiles[language]);
    return *table;
}

void Switch(size_t language) {
    State& s = state();
    if (s.current == language) return;
    s.current = language;
    // A listener may add or remove listeners; each one present now and still present runs once.
    std::vector<LocalizationManager::ListenerId> ids;
    for (const auto& [id, listener] : s.listeners) ids.push_back(id);
    for (auto id : ids)
        if (auto it = s.listeners.find(id); it != s.listeners.end()) {
            const LocalizationManager::Listener listener = it->second;
            listener();
        }
}

}  // namespace

void LocalizationManager::SetLanguage(std::string_view name) {
    const auto it = std::find(kLanguages.begin(), kLanguages.end(), name);
    if (it == kLanguages.end())
        throw std::invalid_argument("unknown language '" + std::string(name) + "'");
    Switch(static_cast<size_t>(it - kLanguages.begin()));
}

const std::string& LocalizationManager::CurrentLanguage() {
    static const std::array<std::string, 3> names{
        std::string(kLanguages[0]), std::string(kLanguages[1]), std::string(kLanguages[2])};
    return names[state().current];
}

void LocalizationManager::Restore() {
    const int32_t saved = PlayerPrefs::GetInt(kSavedLanguageKey, 1);
    // Like the game's own holder, a value it does not know leaves the language as it is.
    if (saved >= 0 && saved < 3) Switch(kSavedValueToLanguage[saved]);
}

std::string LocalizationManager::Translate(std::string_view key) {
    const size_t current = state().current;
    if (auto text = Table(current).Get(key)) return *std::move(text);
    if (current != kEnglish)
        if (auto text = Table(kEnglish).Get(key)) return *std::move(text);
    return std::string(key);
}

LocalizationManager::ListenerId LocalizationManager::AddListener(Listener listener) {
    State& s = state();
    const ListenerId id = s.nextId++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void LocalizationManager::RemoveListener(ListenerId id) {
    state().listeners.erase(id);
}

void LocalizationManager::Reset() {
    State& s = state();
    s.current = kEnglish;
    s.tables = {};
    s.listeners.clear();
}

}  // namespace bt
