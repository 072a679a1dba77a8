#include "platform/localization/RtlMirror.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace bt {

namespace {
void Flip(RectTransform& rect) {
    Vec2 position = rect.anchoredPosition();
    float minX = rect.anchorMin.x;
    rect.anchorMin.x = 1 - rect.anchorMax.x;
    rect.anchorMax.x = 1 - minX;
    rect.pivot.x = 1 - rect.pivot.x;
    rect.SetAnchoredPosition({-position.x, position.y});
}
}  // namespace

bool RtlMirror::RightToLeft() {
    return LocalizationManager::CurrentLanguage() == "Arabic";
}

void RtlMirror::Awake() {
    Follow();
    listener_ = LocalizationManager::AddListener([this] { Follow(); });
}

void RtlMirror::OnDestroy() {
    LocalizationManager::RemoveListener(listener_);
}

void RtlMirror::Follow() {
    if (RightToLeft() == mirrored_) return;
    mirrored_ = !mirrored_;
    for (const auto& child : gameObject().children())
        if (auto* rect = child->GetComponent<RectTransform>()) Flip(*rect);
}

}  // namespace bt
