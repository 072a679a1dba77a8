#include "platform/localization/LocalizedText.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace bt {

// Unsubscribing here rather than in OnDestroy also covers labels torn down with their scene.
LocalizedText::~LocalizedText() {
    if (listener_ != 0) LocalizationManager::RemoveListener(listener_);
}

void LocalizedText::Localize() {
    if (auto* label = gameObject().GetComponent<Text>())
        label->text = LocalizationManager::Translate(key);
}

void LocalizedText::Start() {
    Localize();
    if (listener_ == 0) listener_ = LocalizationManager::AddListener([this] { Localize(); });
}

}  // namespace bt
