// A whole level headless: 300 s of game time (18,000 frames) with the built-in player, from
// scene load on. The figure to reach is 1000x real time: under 0.3 s of wall time a level.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameApp.h"
#include "app/Services.h"
#include "level/AutoPlayer.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/clock/FakeClock.h"
#include "platform/prefs/PrefStore.h"
#include "presentation/SceneIndex.h"

namespace {

void BM_WholeLevelUnderAutoplay(benchmark::State& state) {
    auto store = bt::PrefStore::InMemory();
    bt::FakeClock clock;
    const bt::Services services(*store, clock);
    for (auto _ : state) {
        store->SetInt("Level", static_cast<int>(state.range(0)));
        bt::GameApp app(std::make_unique<bt::HeadlessBackend>(), 1);
        app.Start(bt::SceneIndex::kGame);
        bt::AutoPlayer::Create();
        for (int frame = 0; frame < 300 * 60; ++frame) app.engine().Frame(1.0f / 60);
    }
}
// An early level, a mid one and the densest field.
BENCHMARK(BM_WholeLevelUnderAutoplay)->Arg(3)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
