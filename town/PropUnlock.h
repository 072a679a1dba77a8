#pragma once

#include "platform/core/Component.h"

namespace bt {

class GameObject;
class Image;
class Text;

// One entry of the ball gallery, showing the ball kind its builder gives it. The kind stays
// hidden ("???", the locked cover, no detail button) until "Prop" + (kind + 1) holds 1, which
// winning the level that introduces it writes; then the entry shows the kind's name and picture and
// its detail button opens the detail panel. It reads the store each time it is shown, so every
// opening of the gallery is up to date, in the language current at that moment.
class PropUnlock : public Component {
  public:
    Text* nameText = nullptr;        // the kind's name, or "???" while locked
    Text* introduce = nullptr;       // the detail panel's explanation
    Image* img = nullptr;            // the entry's picture; a locked entry keeps its placeholder
    GameObject* unlock = nullptr;    // the locked cover
    GameObject* lockBtn = nullptr;   // the detail button, pressed through Open
    int index = 0;                   // the ball kind; the entry is numbered one higher
    Image* ball = nullptr;           // the detail panel's large picture
    GameObject* openProp = nullptr;  // the detail panel itself, which the town hides on closing

    void OnEnable() override;
    // Plays "click" and shows the detail panel with this entry's picture and explanation.
    void Open();
};

}  // namespace bt
