// Memory over a session: levels played in a row in the window build (real SDL rendering) by the
// built-in player, from a fresh save with energy to spare. It moves on as a player does: a tap on
// the win panel's next-level button, or on retry after a loss; every level ended counts as one
// played. Frames run unpaced, each a fixed step of game time (0.05 s unless told: the built-in
// player still wins nearly every level, and much larger steps make it miss balls), so ten levels
// take about a minute rather than the half hour a player spends on them. Resident memory is read
// with each end panel up, the same moment every level. Prints a line per level played, then one
// key=value line: levels, wins, reached (the level to play next), rss_first_mb, rss_last_mb,
// growth_mb and wall_s.
//   usage: bench_ten_levels [--levels N] [--step SECONDS]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "app/Services.h"
#include "app/driver/UiProbe.h"
#include "bench/TempDir.h"
#include "level/AutoPlayer.h"
#include "level/GameBtnManager.h"
#include "level/LevelState.h"
#include "level/UIManager.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/clock/SystemClock.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "presentation/SceneIndex.h"
#include "state/PrefKeys.h"

namespace {

constexpr int kEnergy = 100;          // plenty for ten levels and their retries
constexpr double kPanelSettle = 2;    // game seconds for an end panel to finish opening
constexpr double kGiveUpAfter = 600;  // game seconds one level may take, its end panel included

double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    double kb = -1;
    while (status >> key)
        if (key == "VmRSS:" && status >> kb) break;
    return kb / 1024;
}

bool Showing(const bt::GameObject* panel) {
    return panel && panel->activeInHierarchy();
}

// The level's end panel once it is on screen: the win or the lose panel.
bt::GameObject* EndPanel() {
    bt::GameBtnManager* menus = bt::GameBtnManager::Instance;
    const bt::LevelState* state = bt::LevelState::Instance;
    if (!menus || !state || !state->gameOver()) return nullptr;
    if (Showing(menus->win)) return menus->win;
    if (Showing(menus->lose)) return menus->lose;
    return nullptr;
}

// Down and up on the button's centre, a frame apart, as a finger taps it.
void Tap(bt::Engine& engine, const bt::GameObject& button, float step) {
    bt::Vec2 at = bt::UiProbe::ScreenCenter(button);
    bt::Input::Inject(bt::Input::Injected::PointerDown, at);
    engine.Frame(step);
    bt::Input::Inject(bt::Input::Injected::PointerUp, at);
}

struct Session {
    int played = 0;
    int wins = 0;
    double firstMb = 0;  // resident with the first level's end panel up
    double lastMb = 0;   // the same at the last level played
};

// Plays `levels` levels in a row, one frame of `step` game seconds after another.
Session PlayInARow(bt::Engine& engine, int levels, float step) {
    Session session;
    bt::Weak<bt::UIManager> level;
    int number = 0;        // the level being played, as the save numbers it
    bool counted = false;  // this level's end has been read
    double inLevel = 0;    // game seconds since this level came up
    double panelUp = 0;    // game seconds since its end panel showed, or since the last tap
    while (inLevel < kGiveUpAfter) {
        engine.Frame(step);
        inLevel += step;
        if (level.get() != bt::UIManager::Instance) {
            level = bt::UIManager::Instance;
            number = bt::PlayerPrefs::GetInt(bt::keys::Level, 1);
            counted = false;
            inLevel = panelUp = 0;
        }
        bt::GameObject* panel = EndPanel();
        if (!panel || (panelUp += step) < kPanelSettle) continue;
        bool won = panel == bt::GameBtnManager::Instance->win;
        if (!counted) {
            counted = true;
            ++session.played;
            session.wins += won;
            session.lastMb = ResidentMb();
            if (session.played == 1) session.firstMb = session.lastMb;
            std::printf("play %d, level %d: %s after %.0f s, resident %.1f MB\n", session.played,
                        number, won ? "won" : "lost", inLevel, session.lastMb);
            std::fflush(stdout);
            if (session.played == levels) break;
        }
        const bt::GameObject* button = panel->FindDescendant(won ? "Continue" : "Again");
        if (!button) break;
        Tap(engine, *button, step);
        panelUp = 0;  // a tap that missed is tried again once the panel has had time anew
    }
    return session;
}

}  // namespace

int main(int argc, char** argv) {
    int levels = 10;
    float step = 0.05f;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--levels") && i + 1 < argc) {
            levels = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--step") && i + 1 < argc) {
            step = static_cast<float>(std::atof(argv[++i]));
        } else {
            levels = 0;
        }
    }
    if (levels < 1 || step <= 0) {
        std::fprintf(stderr, "usage: bench_ten_levels [--levels N] [--step SECONDS]\n");
        return 2;
    }
    bt::TempDir dir("bt-bench-levels");
    auto store = bt::PrefStore::Open(dir.path());
    bt::SystemClock clock;
    const bt::Services services(*store, clock);
    bt::PlayerPrefs::SetInt(bt::keys::Power, kEnergy);
    Session session;
    double wall = 0;
    {
        bt::GameApp app(std::make_unique<bt::SdlBackend>(), 1);
        app.Start(bt::SceneIndex::kGame);
        bt::AutoPlayer::Create();
        double wall0 = app.engine().backend().Seconds();
        session = PlayInARow(app.engine(), levels, step);
        wall = app.engine().backend().Seconds() - wall0;
    }
    std::printf(
        "levels=%d wins=%d reached=%d rss_first_mb=%.1f rss_last_mb=%.1f growth_mb=%.1f "
        "wall_s=%.1f\n",
        session.played, session.wins, bt::PlayerPrefs::GetInt(bt::keys::Level, 1), session.firstMb,
        session.lastMb, session.lastMb - session.firstMb, wall);
    return session.played == levels ? 0 : 1;
}
