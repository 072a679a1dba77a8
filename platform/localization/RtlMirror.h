#pragma once

#include "platform/core/Component.h"
#include "platform/localization/LocalizationManager.h"

namespace bt {

class GameObject;

// Lays its object's children out mirrored while the language reads right to left, as phones do:
// each child's anchors, pivot and offset are flipped about the middle of this rect, so a row runs
// from the right (icon, label, switch) and a grid starts at its right. Pictures and texts are not
// flipped, so numbers and icons read as they are; a control group that must keep its own order
// (a previous / next pair) is one child. Set to its own place, it mirrors where its object sits
// in its parent instead (a close button goes to the other corner); set to a direction, it turns
// its object's picture half round, so an arrow points the way the row reads. Follows language
// changes.
class RtlMirror : public Component {
  public:
    enum class What { Children, OwnPlace, Direction };
    What what = What::Children;  // set before the object's first frame

    // Whether the current language is written right to left.
    [[nodiscard]] static bool RightToLeft();

    void Awake() override;
    void OnDestroy() override;

  private:
    void Follow();
    bool mirrored_ = false;
    LocalizationManager::ListenerId listener_ = 0;
};

}  // namespace bt
