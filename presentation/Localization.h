#pragma once

#include "platform/core/KeptInstance.h"
#include "platform/core/Object.h"
#include "state/Language.h"

namespace bt {

class Button;

// The current language of the texts the code writes, kept across scenes, and the rewarded-ad
// button pressed last, so that an ad that cannot be shown marks the right button.
class Localization : public KeptInstance<Localization> {
  public:
    Language languageIsChinese = Language::EN;  // any of the three, despite the name
    Weak<Button> button;                        // empty once its scene is gone

    void Awake() override;

    void SetLanguageIsChinese(Language language) { languageIsChinese = language; }
    // Makes the remembered button non-interactable and shows its not-ready marker (last child).
    void Fail();

    // The current language, English while no holder exists (a test scene without one).
    [[nodiscard]] static Language Current();
    // Builds the holder of a scene; a second one removes itself.
    static void CreateIn();

  private:
    // Takes the saved language; a value outside 0..2 changes nothing.
    void ReadSavedLanguage();
};

}  // namespace bt
