#pragma once

namespace bt {

class Clock;
class Culture;
class PrefStore;

// The process-wide services a run of the game talks to, installed for the lifetime of this
// object: the preference store, the clock and the culture of date texts. The store and clock stay
// the caller's and must outlive it. When it ends, the store and clock are removed and the culture
// that was in use before comes back.
class Services {
  public:
    Services(PrefStore& store, const Clock& clock);
    Services(PrefStore& store, const Clock& clock, const Culture& culture);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

  private:
    const Culture& previousCulture_;
};

}  // namespace bt
