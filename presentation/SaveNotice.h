#pragma once

#include "platform/core/KeptInstance.h"
#include "platform/prefs/SaveProblem.h"

namespace bt {

class GameObject;
class LocalizedText;

// A small strip along the top of every scene that tells the player progress is not reaching the
// disk, and why, for as long as the store cannot write; it hides as soon as writes land again.
// After a start on a damaged save it says so, and how much was kept, for the first seconds.
// Kept across scene loads; taps go through it.
class SaveNotice : public KeptInstance<SaveNotice> {
  public:
    GameObject* strip = nullptr;     // the strip with its label; hidden while saving works
    LocalizedText* label = nullptr;  // the reason, in the current language

    void Start() override;
    void Update() override;

    // Builds the notice of a scene; a second one removes itself.
    static void CreateIn();

  private:
    void ShowDamage();

    SaveProblem shown_ = SaveProblem::None;
    bool showingDamage_ = false;
    float damageLeft_ = 0;  // real seconds
};

}  // namespace bt
