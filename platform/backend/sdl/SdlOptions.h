#pragma once

#include <string>

namespace bt {

// How the desktop window starts. The asset folder is where sprite paths are looked up.
struct SdlOptions {
    bool fullscreen = false;  // desktop fullscreen; F11 and Alt+Enter toggle it later
    // Window size in screen points; 0: the largest portrait window that fits the screen, which
    // SdlWindow::PlanSize works out (and then sets fitScreen).
    int width = 0;
    int height = 0;
    std::string assetDir = BT_ASSET_DIR;
    // Art the first frame draws over the whole window (an SVG path under assetDir), rasterized
    // while the window comes up; empty: none.
    std::string firstArt;
    // Set by PlanSize: the size is the one that fits, not one asked for, and x, y its place.
    bool fitScreen = false;
    int x = 0;
    int y = 0;
};

}  // namespace bt
