#include "town/SignInBtn.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/DataManager.h"

namespace bt {

namespace {
constexpr float kPulseWait = 1.5f;  // seconds the entry rests before each pulse
constexpr float kPulseTime = 0.3f;
constexpr float kPulseRest = 0.5f;
constexpr float kPulseScale = 1.1f;
constexpr Color kClaimableText{1, 251 / 255.0f, 207 / 255.0f, 1};
constexpr Color kClaimedText{1, 1, 1, 1};

// Indices into DataManager::signState.
constexpr int kClaimableLook = 1;
constexpr int kClaimedLook = 2;
constexpr int kLastDayClaimableLook = 4;
constexpr int kLastDayClaimedLook = 5;
}  // namespace

void SignInBtn::UpdateSignBtn(int state) {
    const std::vector<std::string>& looks = DataManager::Instance->signState;
    if (state == kClaimable) {
        img->sprite = looks[lastDay ? kLastDayClaimableLook : kClaimableLook];
        text->color = kClaimableText;
        Pulse();
    } else if (state == kClaimed) {
        sq.Kill();
        DOScale(transform(), 1, kPulseTime);
        get->SetActive(true);
        img->sprite = looks[lastDay ? kLastDayClaimedLook : kClaimedLook];
        text->color = kClaimedText;
    }
}

void SignInBtn::Pulse() {
    sq.Kill();
    Transform& entry = transform();
    // The shrink back is a tween of its own, started as the double beat ends, so the sequence's
    // timeline stays the beat and its pauses.
    TweenHandle beat =
        DOScale(entry, kPulseScale, kPulseTime).SetLoops(2, LoopType::Restart).OnComplete([&entry] {
            DOScale(entry, 1, kPulseTime);
        });
    sq = Tween::Sequence(gameObject())
             .AppendInterval(kPulseWait)
             .Append(beat)
             .AppendInterval(kPulseRest)
             .SetLoops(-1);
}

}  // namespace bt
