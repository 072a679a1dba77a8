// Preference store costs: a read from memory, and a set written through to a real file.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/TempDir.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"

namespace {

using bt::PlayerPrefs;
using bt::PrefStore;

// About as many keys as a save that has seen every shop entry.
void FillLikeASave(PrefStore& store) {
    for (int i = 0; i < 27; ++i) {
        store.SetInt("plate" + std::to_string(i), 1);
        store.SetInt("background" + std::to_string(i), 1);
        store.SetInt("adPlate" + std::to_string(i + 1), 0);
        store.SetInt("adBackground" + std::to_string(i + 1), 0);
    }
    store.SetInt("Coin", 12'345);
    store.SetFloat("RecoveryTime", 1800);
    store.SetString("BreadBuild", "true");
}

void BM_PrefRead(benchmark::State& state) {
    const auto store = PrefStore::InMemory();
    FillLikeASave(*store);
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("Coin", 0));
}
BENCHMARK(BM_PrefRead);

// What game code pays: the facade, a key from a literal, and a miss that gives the default.
void BM_PlayerPrefsRead(benchmark::State& state) {
    const auto store = PrefStore::InMemory();
    FillLikeASave(*store);
    PlayerPrefs::Use(store.get());
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayerPrefs::GetInt("Coin", 0));
        benchmark::DoNotOptimize(PlayerPrefs::GetInt("Power", 10));
    }
    PlayerPrefs::Use(nullptr);
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_PlayerPrefsRead);

void BM_PrefSetWrittenThrough(benchmark::State& state) {
    const bt::TempDir dir("bt-bench-prefs");
    const auto store = PrefStore::Open(dir.path());
    FillLikeASave(*store);
    int32_t coins = 0;
    for (auto _ : state) store->SetInt("Coin", ++coins);
}
BENCHMARK(BM_PrefSetWrittenThrough)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_PrefSetStringWrittenThrough(benchmark::State& state) {
    const bt::TempDir dir("bt-bench-prefs");
    const auto store = PrefStore::Open(dir.path());
    FillLikeASave(*store);
    int64_t moment = -8'584'975'396'854'775'808;
    for (auto _ : state) store->SetString("LastTime", std::to_string(++moment));
}
BENCHMARK(BM_PrefSetStringWrittenThrough)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
