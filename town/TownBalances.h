#pragma once

#include <optional>

#include "platform/core/KeptInstance.h"

namespace bt {

class Text;

// The coins and stars the town's counters stood at when the player last left the town, kept for
// the run of the app: back from a level, the counters count up from there to what it earned.
class TownBalances : public KeptInstance<TownBalances> {
  public:
    void RememberLeaving();
    // Counts each counter up from the value it was left at, where that is below the balance now.
    void CountUpSinceLeaving(Text& coinNum, Text& starNum) const;

    // The town scene's copy; the run keeps the first.
    static void CreateIn();

  private:
    struct Left {
        int coins = 0;
        int stars = 0;
    };
    std::optional<Left> left_;
};

}  // namespace bt
