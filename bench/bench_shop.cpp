// The skin shop in the window build: a town scene with the shop screen over it. Prints one
// key=value line: how long the shop took to open the first time (from the open to the end of the
// second frame, the first that shows the entries in their saved states, unpaced), then, paced to
// 60 fps while both lists are scrolled end to end without pause (half the time each tab), the
// frames, fps, CPU per frame of all threads and of the frame thread, and the peak resident
// memory (VmHWM) with the shop open.
//   usage: bench_shop [--seconds S] [--look NAME]
// --look holds one view for S seconds instead, for a screenshot from outside: plates,
// plates-bottom, backgrounds, backgrounds-bottom, or level (two skins bought, then the next
// level wearing them).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

#include "app/GameApp.h"
#include "app/Services.h"
#include "bench/CpuTime.h"
#include "bench/TempDir.h"
#include "level/GameBtnManager.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/clock/SystemClock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UI.h"
#include "presentation/SceneIndex.h"
#include "presentation/SceneKit.h"
#include "startup/SceneServices.h"
#include "state/DataManager.h"
#include "town/ShopLayout.h"

namespace {

double PeakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
    return 0;
}

bt::ShopLayout shop;

void BuildTown(bt::Scene&) {
    bt::DataManager& data = bt::CreateSceneServices("Main");
    bt::Image& town = bt::SceneKit::AddBackground("backgroundCanvas", "background",
                                                  "sprites/ui/town_background.svg");
    bt::Canvas& canvas = bt::UI::CreateCanvas("Canvas");
    shop = bt::BuildShop(*canvas.gameObject().GetComponent<bt::RectTransform>(), data,
                         {town.gameObject().parent()->GetComponent<bt::Canvas>()});
}

bt::ScrollRect& List(bool plates) {
    return *(plates ? shop.plateScrollRect : shop.backgroundScrollRect)
                ->GetComponent<bt::ScrollRect>();
}

// Presses an entry's button as a finger would, selected first.
void Press(bool plates, int entry, const char* button) {
    bt::GameObject& content = *(plates ? shop.plateScrollRect : shop.backgroundScrollRect)
                                   ->FindDescendant(plates ? "plateContent" : "backgroundContent");
    content.child(static_cast<size_t>(entry))
        .FindDescendant(button)
        ->GetComponent<bt::Button>()
        ->Press();
}

// A save with a few skins owned, so a look shows every face of an entry.
void SeedSave() {
    bt::PlayerPrefs::SetInt("Level", 2);
    bt::PlayerPrefs::SetInt("Coin", 1600);
    bt::PlayerPrefs::SetInt("Star", 40);
    bt::PlayerPrefs::SetInt("plate5", 1);
    bt::PlayerPrefs::SetInt("plate9", 2);
    bt::PlayerPrefs::SetInt("PlateSkin", 9);
    bt::PlayerPrefs::SetInt("adPlate3", 1);
    bt::PlayerPrefs::SetInt("adPlate9", 2);
    bt::PlayerPrefs::SetInt("background1", 2);
    bt::PlayerPrefs::SetInt("background4", 1);
    bt::PlayerPrefs::SetInt("BackgroundSkin", 1);
    bt::PlayerPrefs::SetInt("adBackground5", 2);
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 8;
    std::string look;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else if (!std::strcmp(argv[i], "--look") && i + 1 < argc) {
            look = argv[++i];
        } else {
            std::fprintf(stderr, "usage: bench_shop [--seconds S] [--look NAME]\n");
            return 2;
        }
    }
    bt::TempDir dir("bt-bench-shop");
    auto store = bt::PrefStore::Open(dir.path());
    bt::SystemClock clock;
    const bt::Services services(*store, clock);
    if (!look.empty()) SeedSave();
    {
        bt::GameApp app(std::make_unique<bt::SdlBackend>(), 1);
        bt::Engine& engine = app.engine();
        engine.scenes().Register(bt::SceneIndex::kMain, "Main", BuildTown);
        app.Start(bt::SceneIndex::kMain);
        double last = engine.backend().Seconds();
        auto frame = [&](bool paced) {
            double start = engine.backend().Seconds();
            engine.Frame(static_cast<float>(start - last));
            last = start;
            if (paced) engine.backend().PaceFrame(start, 60);
        };
        auto hold = [&](double s, const std::function<void(double)>& each = {}) {
            double from = engine.backend().Seconds();
            for (double t = 0; t < s; t = engine.backend().Seconds() - from) {
                if (each) each(t);
                frame(true);
            }
        };
        // The town comes up and settles before the shop opens.
        hold(1);

        double open0 = engine.backend().Seconds();
        shop.shop->SetActive(true);
        frame(false);
        frame(false);
        double openMs = 1000 * (engine.backend().Seconds() - open0);

        if (!look.empty()) {
            bool plates = look.rfind("plates", 0) == 0 || look == "level";
            if (!plates) ShowShopTab(shop, false);
            hold(0.3);
            if (look.ends_with("-bottom")) List(plates).SetNormalizedPosition({0, 0});
            if (look == "level") {
                // The 40 stars buy the 15-star paddle and the 25-star background.
                Press(true, 3, "Unlock");
                ShowShopTab(shop, false);
                hold(0.3);
                Press(false, 6, "Unlock");
                app.engine().scenes().LoadScene(bt::SceneIndex::kGame);
                hold(1.5);
                bt::GameBtnManager::Instance->EasyClose();
            }
            hold(seconds);
            return 0;
        }

        // End to end and back every two seconds, as a quick thumb would.
        auto sweep = [&](bool plates) {
            hold(seconds / 2, [&](double t) {
                float y = 0.5f + 0.5f * static_cast<float>(std::cos(std::numbers::pi * t));
                List(plates).SetNormalizedPosition({0, y});
            });
        };
        int frames0 = bt::Time::frameCount;
        double cpu0 = bt::CpuSeconds();
        double thread0 = bt::ThreadCpuSeconds();
        double wall0 = engine.backend().Seconds();
        sweep(true);
        ShowShopTab(shop, false);
        sweep(false);
        int frames = bt::Time::frameCount - frames0;
        double wall = engine.backend().Seconds() - wall0;
        double cpu = bt::CpuSeconds() - cpu0;
        double thread = bt::ThreadCpuSeconds() - thread0;
        std::printf(
            "open_ms=%.1f frames=%d fps=%.1f cpu_ms_per_frame=%.3f main_cpu_ms_per_frame=%.3f "
            "peak_mb=%.1f\n",
            openMs, frames, frames / wall, 1000 * cpu / frames, 1000 * thread / frames,
            PeakResidentMb());
    }
    return 0;
}
