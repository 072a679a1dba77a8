#include "app/WindowRun.h"

#include "app/GameApp.h"
#include "app/QuitSignals.h"
#include "app/Services.h"
#include "app/SignalQuitBackend.h"
#include "level/BuiltInPlayer.h"
#include "platform/assets/Assets.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/clock/Culture.h"
#include "platform/clock/SystemClock.h"
#include "platform/localization/SystemLocales.h"
#include "platform/prefs/PrefStore.h"
#include "presentation/FirstLanguage.h"
#include "presentation/LoadScene.h"

namespace bt {

int RunWindow(const WindowOptions& options) {
    SdlOptions sdl;
    sdl.fullscreen = options.fullscreen;
    sdl.width = options.width;
    sdl.height = options.height;
    sdl.assetDir = Assets::root().string();
    if (options.firstScene == 0) sdl.firstArt = kLoadBackground;
    // Before SDL starts, so that it leaves SIGINT and SIGTERM to us.
    QuitSignals signals;
    // The window first: a run with no display to show it on writes no saves.
    auto backend = std::make_unique<SignalQuitBackend>(std::make_unique<SdlBackend>(sdl));
    auto store = PrefStore::Open(options.dataDir);
    SystemClock clock;
    Services services(*store, clock, Culture::FromEnvironment());
    // A first run speaks the desktop's language, if the game has it, as if the player chose it.
    FirstLanguage::StoreIfUnset(SystemLocales::FromEnvironment());
    AdNetworkSettings ads;
    ads.fill = options.adFill;
    GameApp app(std::move(backend), options.seed, ads);
    app.Start(options.firstScene);
    if (options.autoplay) CreatePlayer(*options.autoplay, options.seed);
    app.engine().Run();
    return 0;
}

}  // namespace bt
