/*
 * Takes a snapshot of the saved coins and stars on leaving the town, then compares it with the
 * saved values on return to animate the gain.
 */
#include "town/TownBalances.h"

#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "presentation/CountUp.h"
#include "state/PrefKeys.h"

namespace bt {

namespace {
void CountFrom(Text& counter, int from, int now) {
    // An unchanged or lower balance starts no count: left at 300 and now 250, nothing runs.
    if (from >= now) return;
    auto* count = counter.gameObject().GetComponent<CountUp>();
    if (!count) count = &counter.gameObject().AddComponent<CountUp>();
    count->Run(from, now);
}
}  // namespace

void TownBalances::CreateIn() {
    GameObject::Create("TownBalances").AddComponent<TownBalances>();
}

void TownBalances::RememberLeaving() {
    left_ = Left{PlayerPrefs::GetInt(keys::Coin, 0), PlayerPrefs::GetInt(keys::Star, 0)};
}

void TownBalances::CountUpSinceLeaving(Text& coinNum, Text& starNum) const {
    // Empty until the first RememberLeaving of the run.
    if (!left_) return;
    CountFrom(coinNum, left_->coins, PlayerPrefs::GetInt(keys::Coin, 0));
    CountFrom(starNum, left_->stars, PlayerPrefs::GetInt(keys::Star, 0));
}

}  // namespace bt
