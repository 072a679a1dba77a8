/*
 * Mirrors an object's layout for a right-to-left language and restores it when the language
 * changes back. Reflecting a rect twice gives the original, so both directions share one path, and
 * mirrored_ records which state the layout is in.
 */
#include "platform/localization/RtlMirror.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace bt {

namespace {
void Flip(RectTransform& rect) {
    Vec2 position = rect.anchoredPosition();
    float minX = rect.anchorMin.x;
    // The old maximum becomes the new minimum, which keeps the two in order: anchors 0 to 0.25
    // become 0.75 to 1.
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
    // A switch between English and Chinese ends here, since a flip would mirror a left-to-right
    // layout.
    if (RightToLeft() == mirrored_) return;
    mirrored_ = !mirrored_;
    switch (what) {
        case What::Children:
            for (const auto& child : gameObject().children())
                if (auto* rect = child->GetComponent<RectTransform>()) Flip(*rect);
            break;
        case What::OwnPlace:
            if (auto* rect = gameObject().GetComponent<RectTransform>()) Flip(*rect);
            break;
        case What::Direction:
            transform().SetLocalRotation(transform().localRotation() +
                                         (mirrored_ ? 180.0f : -180.0f));
            break;
    }
}

}  // namespace bt
