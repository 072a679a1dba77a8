#include "app/web/WebRun.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "app/BrowserLanguage.h"
#include "app/GameApp.h"
#include "app/Services.h"
#include "level/AutoPlayer.h"
#include "platform/backend/web/WebBackend.h"
#include "platform/clock/Culture.h"
#include "platform/clock/SystemClock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "presentation/SceneIndex.h"
#include "state/PrefKeys.h"

namespace bt {

namespace {
constexpr const char* kSaveDir = "/save";

struct WebArguments {
    bool autoplay = false;
    bool adFill = true;
    std::optional<uint64_t> seed;
    std::string locale = "en-US";
    float step = 0;  // seconds of game time per frame; 0: the time the frame really took
};

WebArguments ReadArguments(int argc, char** argv) {
    WebArguments args;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--autoplay") {
            args.autoplay = true;
        } else if (arg == "--no-ad-fill") {
            args.adFill = false;
        } else if (arg == "--seed" && hasValue) {
            char* end = nullptr;
            unsigned long long seed = std::strtoull(argv[++i], &end, 10);
            if (end && *end == '\0') args.seed = seed;
        } else if (arg == "--step" && hasValue) {
            float step = std::strtof(argv[++i], nullptr);
            if (step > 0 && step <= 0.1f) args.step = step;
        } else if (arg == "--locale" && hasValue) {
            args.locale = argv[++i];
        } else {
            std::printf("bricktown: argument %s left alone\n", argv[i]);
        }
    }
    return args;
}

// Everything one run of the game owns, in the order the desktop's window run makes it: the
// canvas first, so a page without WebGL writes no saves.
struct WebRunState {
    std::unique_ptr<PrefStore> store;
    SystemClock clock;
    std::unique_ptr<Services> services;
    std::unique_ptr<GameApp> app;
    double lastFrame = 0;
    float step = 0;
};

WebRunState* current = nullptr;

void Stop() {
    emscripten_cancel_main_loop();
    delete current;
    current = nullptr;
    // The last writes of the store reach IndexedDB before the page says the game is over.
    EM_ASM({ Module.bricktown.closed(); });
}

void Fail(const std::string& why) {
    std::fprintf(stderr, "bricktown: %s\n", why.c_str());
    EM_ASM({ Module.bricktown.failed(UTF8ToString($0)); }, why.c_str());
}

void Frame() {
    Engine& engine = current->app->engine();
    try {
        const double now = engine.backend().Seconds();
        engine.Frame(current->step > 0 ? current->step
                                       : static_cast<float>(now - current->lastFrame));
        current->lastFrame = now;
    } catch (const std::exception& e) {
        // As the desktop build ends with the error's one line, the page stops and shows it.
        emscripten_cancel_main_loop();
        Fail(e.what());
        return;
    }
    // Every change the store wrote this frame goes on to IndexedDB.
    EM_ASM({ Module.bricktown.afterFrame(); });
    if (engine.quitRequested()) Stop();
}
}  // namespace

void StartWebRun(int argc, char** argv) {
    WebArguments args = ReadArguments(argc, argv);
    auto run = std::make_unique<WebRunState>();
    try {
        auto backend = std::make_unique<WebBackend>();
        run->store = PrefStore::Open(kSaveDir);
        run->services =
            std::make_unique<Services>(*run->store, run->clock, Culture::Get(args.locale));
        // A first run speaks the browser's language; later runs the one last chosen.
        if (!PlayerPrefs::HasKey(keys::CurrentLanguage))
            PlayerPrefs::SetInt(keys::CurrentLanguage,
                                static_cast<int32_t>(BrowserLanguage(args.locale)));
        AdNetworkSettings ads;
        ads.fill = args.adFill;
        run->app = std::make_unique<GameApp>(std::move(backend),
                                             args.seed.value_or(std::random_device{}()), ads);
        run->app->Start(SceneIndex::kLoad);
        if (args.autoplay) AutoPlayer::Create();
        run->lastFrame = run->app->engine().backend().Seconds();
        run->step = args.step;
    } catch (const PrefStore::LeftUntouched& e) {
        Fail(std::string(e.what()) + "; the saves of this page were left as they are");
        return;
    } catch (const std::exception& e) {
        Fail(e.what());
        return;
    }
    current = run.release();
    // The browser calls each frame at its display's rate; nothing here blocks it.
    emscripten_set_main_loop(Frame, 0, false);
}

}  // namespace bt
