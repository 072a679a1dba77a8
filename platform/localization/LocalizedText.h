#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/localization/LocalizationManager.h"

namespace bt {

// Marks a scene label as localized: writes the text of `key` in the current language into the
// Text of its object when it starts and again after every language change, also while its
// object is hidden, so a panel opened later shows the language chosen meanwhile at once.
class LocalizedText : public Component {
  public:
    LocalizedText() : LocalizedText(std::string()) {}
    explicit LocalizedText(std::string key);
    ~LocalizedText() override;
    LocalizedText(const LocalizedText&) = delete;
    LocalizedText& operator=(const LocalizedText&) = delete;

    std::string key;

    // Writes the translation of `key` now; for a key changed after Start.
    void Localize();

    void Start() override;

  private:
    LocalizationManager::ListenerId listener_ = 0;
};

}  // namespace bt
