#pragma once

#include <functional>

namespace bt {

class GameObject;
class RectTransform;
class ScrollRect;

// What the town's controller keeps of the gallery.
struct PropUnlockLayout {
    GameObject& propPanel;  // the gallery, hidden at scale 0 until its open animation plays
    GameObject& openProp;   // the ball detail panel inside it, hidden until a detail button
    ScrollRect& propSr;     // the entries' scroll view, off until the gallery is fully open
};

// Builds the ball gallery under `parent`: the nine entries "1" to "9" (each a PropUnlock with its
// `nameText`, picture `img`, locked cover `unlock` and detail button `lockBtn`), the detail panel
// `openProp` with the large picture `ball` and the explanation `introduce`, and the close button
// `PropClose`, which runs `propClose`.
PropUnlockLayout BuildPropPanel(RectTransform& parent, std::function<void()> propClose);

}  // namespace bt
