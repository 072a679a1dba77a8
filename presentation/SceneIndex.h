#pragma once

namespace bt {

// The game's scenes by build index, the number each is registered, loaded and started with; the
// scenario driver's `load`, the `--scene` flag and the probes' scene number speak it too.
namespace SceneIndex {
inline constexpr int kLoad = 0;  // "Load": the loading screen
inline constexpr int kMain = 1;  // "Main": the town
inline constexpr int kGame = 2;  // "Game": a level
inline constexpr int kLast = kGame;
}  // namespace SceneIndex

}  // namespace bt
