#pragma once

#include <string>

namespace bt {

// How the desktop window starts. The asset folder is where sprite paths are looked up.
struct SdlOptions {
    bool fullscreen = false;  // desktop fullscreen; F11 and Alt+Enter toggle it later
    int width = 540;          // window size in screen points (portrait)
    int height = 960;
    std::string assetDir = BT_ASSET_DIR;
    // Art the first frame draws over the whole window (an SVG path under assetDir), rasterized
    // while the window comes up; empty: none.
    std::string firstArt;
};

}  // namespace bt
