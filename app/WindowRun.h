#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "level/PlayerKind.h"
#include "presentation/SceneIndex.h"

namespace bt {

struct WindowOptions {
    std::filesystem::path dataDir;
    uint64_t seed = 0;
    bool fullscreen = false;
    int firstScene = SceneIndex::kLoad;
    std::optional<PlayerKind> autoplay;  // a built-in player plays the levels
    int width = 0;                       // window size in screen points; 0: fit the screen
    int height = 0;
    bool adFill = true;  // false: the ad network answers every load with no fill
};

// The desktop build: a window over SDL, the saves in dataDir, until the player closes it.
// Throws SdlNoDisplay, before anything is written, when there is no display for the window.
int RunWindow(const WindowOptions& options);

}  // namespace bt
