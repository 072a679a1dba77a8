// An hour in the town headless: all four buildings built and producing, their pop-ups every
// second and their bubbles left untapped, 3600 s of game time in frames of 1/60 s (216,000
// frames) from scene load on. The figure to reach is an hour in under 3 s of wall time.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameApp.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/clock/Clock.h"
#include "platform/clock/FakeClock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "presentation/SceneIndex.h"
#include "state/Build.h"

namespace {

void BM_TownHourFourBuildings(benchmark::State& state) {
    auto store = bt::PrefStore::InMemory();
    bt::FakeClock clock;
    bt::PlayerPrefs::Use(store.get());
    bt::Clock::Use(&clock);
    for (bt::Build build : bt::kBuilds) {
        store->SetString(bt::BuildKey(build, "Build"), "true");
        store->SetString(bt::BuildKey(build, "Builds"), "true");
        store->SetInt(bt::BuildKey(build, "Income"), static_cast<int>(build) + 1);
    }
    for (auto _ : state) {
        bt::GameApp app(std::make_unique<bt::HeadlessBackend>(), 1);
        app.Start(bt::SceneIndex::kMain);
        for (int frame = 0; frame < 3600 * 60; ++frame) app.engine().Frame(1.0f / 60);
    }
    bt::PlayerPrefs::Use(nullptr);
    bt::Clock::Use(nullptr);
}
BENCHMARK(BM_TownHourFourBuildings)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
