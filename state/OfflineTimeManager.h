#pragma once

#include "platform/core/KeptInstance.h"
#include "state/TimeType.h"

namespace bt {

// Records when the app leaves (pause or quit) in "LastTime" and, when it comes back, takes the
// time away off a running energy countdown. One serves the whole run: every scene builder asks
// for it and a later copy removes itself, so a pause or quit in any scene is recorded and the
// launch of the app counts as a return, once.
class OfflineTimeManager : public KeptInstance<OfflineTimeManager> {
  public:
    float times = 0;  // seconds away measured at the last return, whole seconds

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The time since "LastTime" in whole hours, minutes or seconds, truncated toward zero;
    // Minute for anything that is neither Hour nor Second. 0 when "LastTime" does not read as a
    // local moment.
    [[nodiscard]] int GetOfflineTimeToInt(TimeType type) const;
    // The same span as a fraction.
    [[nodiscard]] double GetOfflineTimeToDouble(TimeType type) const;

    // Adds the run's time keeper to the scene being built, unless one already serves the run.
    static void CreateIn();

  private:
    void Leave();
    void Return();
};

}  // namespace bt
