#pragma once

#include "platform/tween/TweenHandle.h"

namespace bt {

class GameObject;
class Image;

// A panel that grows open and shrinks shut: its root and its two prepared animations, which
// every opening and closing replays.
struct AnimatedPanel {
    GameObject* root = nullptr;
    TweenHandle open;
    TweenHandle close;  // stays empty for a panel that only goes with its scene

    // Prepares both animations of `root`.
    void Prepare();
    // Prepares the opening alone.
    void PrepareOpening();
};

// The backdrop that dims a screen behind its panels, and each panel's opening and closing over
// it. The town and the level share it; only where the dim goes differs.
struct PanelBackdrop {
    Image* image = nullptr;
    TweenHandle open;
    TweenHandle close;
    // The dim goes right under the panel it dims, so it also covers whatever lies between them.
    bool justUnder = false;

    // Prepares the backdrop's fade in and fade out.
    void Prepare();
    // Shows the backdrop and the panel and replays their openings.
    void Open(AnimatedPanel& panel);
    // Fades the backdrop out and replays the panel's closing, which hides it.
    void Close(AnimatedPanel& panel);
};

}  // namespace bt
