// The window build's town with all four buildings producing, on a 540x960 window paced to 60
// frames per second as the game runs: CPU per frame (all threads) and resident memory after its
// first minute, and again after it was left untapped for half an hour, with the peak resident
// size. The time in between is fast-forwarded as bench_ten_levels plays its levels: frames of a
// fixed step of game time (0.05 s unless told), unpaced and drawn, so the half hour takes well
// under a minute while every pop-up, bubble and tween of it runs. Prints one key=value line:
// cpu_first_ms_per_frame, cpu_late_ms_per_frame, rss_first_mb, rss_late_mb, vmhwm_mb,
// bubbles_late, fps and fast_forward_wall_s. The day's sign-in is claimed, as it is for a player
// back in the town later in the day, so the buildings are in view; with --sign-in-open it is not,
// and the sign-in panel opens over the town by itself.
//   usage: bench_window_town [--seconds S] [--minutes M] [--step SECONDS] [--sign-in-open]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "bench/CpuTime.h"
#include "bench/TempDir.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/clock/Clock.h"
#include "platform/clock/SystemClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "presentation/SceneIndex.h"
#include "state/Build.h"
#include "town/SignIn.h"

namespace {

using bt::CpuSeconds;

double StatusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string key;
    double kb = -1;
    while (status >> key)
        if (key == field && status >> kb) break;
    return kb / 1024;
}

struct Paced {
    double cpuMsPerFrame = 0;
    double fps = 0;
};

// `seconds` of frames paced to 60 fps, as the game runs them.
Paced Measure(bt::Engine& engine, double seconds) {
    bt::Backend& backend = engine.backend();
    double last = backend.Seconds();
    int frames = 0;
    double cpu0 = CpuSeconds();
    double wall0 = last;
    while (backend.Seconds() - wall0 < seconds) {
        double start = backend.Seconds();
        engine.Frame(static_cast<float>(start - last));
        last = start;
        backend.PaceFrame(start, 60);
        ++frames;
    }
    double wall = backend.Seconds() - wall0;
    return {1000 * (CpuSeconds() - cpu0) / frames, frames / wall};
}

// Unpaced frames of `step` game seconds until the town has run `untilSeconds` of game time.
void FastForward(bt::Engine& engine, double untilSeconds, float step) {
    while (bt::Time::time < untilSeconds) engine.Frame(step);
}

int LiveBubbles(bt::Engine& engine) {
    int count = 0;
    engine.scenes().ForEachActiveObject([&](bt::GameObject& o) {
        if (o.name == "coinImg(Clone)") ++count;
    });
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 4;
    double minutes = 30;
    float step = 0.05f;
    int buildings = 4;
    bool signInOpen = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else if (!std::strcmp(argv[i], "--minutes") && i + 1 < argc) {
            minutes = std::atof(argv[++i]);
        } else if (!std::strcmp(argv[i], "--buildings") && i + 1 < argc) {
            buildings = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--step") && i + 1 < argc) {
            step = static_cast<float>(std::atof(argv[++i]));
        } else if (!std::strcmp(argv[i], "--sign-in-open")) {
            signInOpen = true;
        } else {
            std::fprintf(stderr,
                         "usage: bench_window_town [--seconds S] [--minutes M] [--step SECONDS] "
                         "[--sign-in-open]\n");
            return 2;
        }
    }
    bt::TempDir dir("bt-bench-town");
    auto store = bt::PrefStore::Open(dir.path());
    bt::PlayerPrefs::Use(store.get());
    for (bt::Build build : bt::kBuilds) {
        if (static_cast<int>(build) >= buildings) break;
        bt::PlayerPrefs::SetString(bt::BuildKey(build, "Build"), "true");
        bt::PlayerPrefs::SetString(bt::BuildKey(build, "Builds"), "true");
        bt::PlayerPrefs::SetInt(bt::BuildKey(build, "Income"), static_cast<int>(build) + 1);
    }
    bt::PlayerPrefs::SetInt("Novice", 1);  // past the first-run tutorial
    bt::SystemClock clock;
    bt::Clock::Use(&clock);
    if (!signInOpen) {
        bt::SignIn::SetSignNum(1);
        bt::SignIn::SetSignData(clock.Now());
    }
    {
        bt::GameApp app(std::make_unique<bt::SdlBackend>(), 1);
        bt::Engine& engine = app.engine();
        app.Start(bt::SceneIndex::kMain);
        FastForward(engine, 60, step);
        double rssFirst = StatusMb("VmRSS:");
        Paced first = Measure(engine, seconds);

        double wall0 = engine.backend().Seconds();
        FastForward(engine, minutes * 60, step);
        double forward = engine.backend().Seconds() - wall0;
        double rssLate = StatusMb("VmRSS:");
        Paced late = Measure(engine, seconds);
        std::printf(
            "cpu_first_ms_per_frame=%.3f cpu_late_ms_per_frame=%.3f rss_first_mb=%.1f "
            "rss_late_mb=%.1f vmhwm_mb=%.1f bubbles_late=%d fps=%.1f fast_forward_wall_s=%.1f\n",
            first.cpuMsPerFrame, late.cpuMsPerFrame, rssFirst, rssLate, StatusMb("VmHWM:"),
            LiveBubbles(engine), late.fps, forward);
    }
    bt::PlayerPrefs::Use(nullptr);
    bt::Clock::Use(nullptr);
    return 0;
}
