#pragma once

#include <algorithm>
#include <cmath>

namespace bt {

// How much larger than drawn a piece of art is rasterized, for art drawn at `scale` times its
// resting size (the product of its transforms' scales). A panel scaling open or a pulsing button
// would otherwise rasterize its art and labels anew at every frame's size; here every scale below
// 1 shares the raster of the next power of two above it, so it is drawn shrunk by less than half
// and an animation from 0 to 1 makes a handful of rasters, most of them tiny. The overshoot of a
// panel popping open and a button's pulse stay within a quarter above 1: they are drawn from the
// resting raster, enlarged for a moment (a raster for them would be the largest of all). Larger
// scales share the raster of the next quarter octave. Resting art (scale 1) gives exactly 1.
[[nodiscard]] inline float RasterScale(float scale) {
    constexpr float kSmallest = 1.0f / 16;  // below this, art is a speck: it shares that raster
    constexpr float kResting = 1e-3f;
    constexpr float kEnlarged = 1.25f;
    scale = std::fabs(scale);
    if (scale <= 0 || std::fabs(scale - 1) < kResting) return 1;
    if (scale > 1 && scale <= kEnlarged) return 1 / scale;
    float octaves = std::log2(std::max(scale, kSmallest));
    float step = scale < 1 ? std::ceil(octaves) : std::ceil(octaves * 4 - kResting) / 4;
    return std::exp2(step) / scale;
}

}  // namespace bt
