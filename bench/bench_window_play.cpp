// The window build during play: the level scene with N normal balls in flight, paced to 60
// frames per second as the game runs. Prints one key=value line like the reference program:
// frames, fps and CPU per frame (all threads), so the two can be compared side by side, and the
// frame thread's own CPU per frame (what the game's loop costs, without audio or driver threads)
// and the render thread's, which draws and shows each frame the loop hands it; measure_from_s and
// measure_to_s (CLOCK_MONOTONIC) bound the measured frames for the presents logged by
// window/first_present.c, and unmoved_ball_frames counts measured frames that drew the first
// ball where the frame before had drawn it while the physics moved it on from the frame before
// to the frame after (a repeated frame while it moves).
//   usage: bench_window_play [--balls N] [--seconds S] [--still]
// --still shows the town instead: a screen without motion.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/GameApp.h"
#include "app/Services.h"
#include "bench/CpuTime.h"
#include "bench/TempDir.h"
#include "level/GameBtnManager.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/backend/sdl/SdlRenderThread.h"
#include "platform/clock/SystemClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"

int main(int argc, char** argv) {
    int balls = 10;
    double seconds = 8;
    bool still = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--balls") && i + 1 < argc) {
            balls = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else if (!std::strcmp(argv[i], "--still")) {
            still = true;
        } else {
            std::fprintf(stderr, "usage: bench_window_play [--balls N] [--seconds S] [--still]\n");
            return 2;
        }
    }
    bt::TempDir dir("bt-bench-play");
    auto store = bt::PrefStore::Open(dir.path());
    bt::SystemClock clock;
    const bt::Services services(*store, clock);
    bt::PlayerPrefs::SetInt("Level", 50);
    {
        bt::GameApp app(std::make_unique<bt::SdlBackend>(), 1);
        bt::Engine& engine = app.engine();
        app.Start(still ? 1 : 2);
        // Let the level come up and its opening panels settle before measuring.
        double last = engine.backend().Seconds();
        auto frame = [&] {
            double start = engine.backend().Seconds();
            engine.Frame(static_cast<float>(start - last));
            last = start;
            engine.backend().PaceFrame(start, 60);
        };
        for (int i = 0; i < 60; ++i) frame();
        bt::GameObject* watched = nullptr;
        if (!still) {
            // Play as a player would: decline easy mode, let its panel fold away.
            bt::GameBtnManager::Instance->EasyClose();
            for (int i = 0; i < 60; ++i) frame();
            for (int i = 0; i < balls; ++i) {
                auto& ball = bt::Templates::Instantiate(
                    "ball", {bt::Random::Range(-2.0f, 2.0f), bt::Random::Range(-2.5f, -1.0f), 0});
                float angle = bt::Random::Range(0.6f, 2.5f);
                ball.GetComponent<bt::Rigidbody2D>()->SetVelocity(
                    {10 * std::cos(angle), 10 * std::sin(angle)});
                if (!watched) watched = &ball;
            }
        }
        int frames = 0;
        int unmoved = 0;
        bt::Weak<bt::GameObject> ball(watched);
        // The ball's drawn and physics positions at the last two frames.
        bt::Vec2 drawn[2];
        bt::Vec2 at[2];
        int seen = 0;
        double from = bt::MonotonicSeconds();
        double cpu0 = bt::CpuSeconds();
        double thread0 = bt::ThreadCpuSeconds();
        double render0 = bt::NamedThreadCpuSeconds(bt::SdlRenderThread::kName);
        double wall0 = engine.backend().Seconds();
        while (engine.backend().Seconds() - wall0 < seconds) {
            frame();
            ++frames;
            bt::GameObject* b = ball.get();
            if (!b) continue;
            bt::Vec2 now = b->transform().DrawnPosition();
            bt::Vec2 here = b->transform().position().xy();
            if (seen >= 2 && drawn[1] == drawn[0] && here != at[0]) ++unmoved;
            drawn[0] = drawn[1];
            drawn[1] = now;
            at[0] = at[1];
            at[1] = here;
            ++seen;
        }
        double to = bt::MonotonicSeconds();
        double wall = engine.backend().Seconds() - wall0;
        double cpu = bt::CpuSeconds() - cpu0;
        double thread = bt::ThreadCpuSeconds() - thread0;
        double render = bt::NamedThreadCpuSeconds(bt::SdlRenderThread::kName) - render0;
        std::printf(
            "balls=%d frames=%d fps=%.1f cpu_ms_per_frame=%.3f main_cpu_ms_per_frame=%.3f "
            "render_cpu_ms_per_frame=%.3f unmoved_ball_frames=%d measure_from_s=%.6f "
            "measure_to_s=%.6f\n",
            still ? 0 : balls, frames, frames / wall, 1000 * cpu / frames, 1000 * thread / frames,
            1000 * render / frames, unmoved, from, to);
    }
    return 0;
}
