#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/localization/LocalizationManager.h"

namespace bt {

// Marks a scene label as localized: writes the text of `key` in the current language into the
// Text of its object when it starts and again after every language change.
class LocalizedText : public Component {
  public:
    LocalizedText() = default;
    explicit LocalizedText(std::string key) : key(std::move(key)) {}
    ~LocalizedText() override;

    std::string key;

    // Writes the translation of `key` now; for a key changed after Start.
    void Localize();

    void Start() override;

  private:
    LocalizationManager::ListenerId listener_ = 0;
};

}  // namespace bt
