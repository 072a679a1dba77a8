#pragma once

#include <functional>

namespace bt {

class RectTransform;
class SettingsPanel;

// Builds the settings panel `set` under `parent`, hidden at scale 0 until its open animation
// plays: a row each for music, sound and vibration (a track `setImg0`..2 that fills, a knob
// `setBtn0`..2 carrying the on / off icon `setImg3`..5, pressed through the buttons `Music`,
// `Sound`, `Shock`), the language row (`Left`, `languageText`, `Right`) and the close button
// `SetClose`, which runs `setClose`. With `note`, the town's note `close` and its button `Close`.
SettingsPanel& BuildSettingsPanel(RectTransform& parent, std::function<void()> setClose, bool note);

}  // namespace bt
