#include "platform/localization/LocalizedText.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace bt {

// Listening from construction rather than from Start: a hidden object does not start, and its
// label would miss a change made while it was hidden until the frame after it shows.
LocalizedText::LocalizedText(std::string textKey)
    : key(std::move(textKey)),
      listener_(LocalizationManager::AddListener([this] { Localize(); })) {}

// Unsubscribing here rather than in OnDestroy also covers labels torn down with their scene.
LocalizedText::~LocalizedText() {
    LocalizationManager::RemoveListener(listener_);
}

void LocalizedText::Localize() {
    if (auto* label = gameObject().GetComponent<Text>())
        label->text = LocalizationManager::Translate(key);
}

void LocalizedText::Start() {
    Localize();
}

}  // namespace bt
