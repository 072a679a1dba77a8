#include "platform/misc/Haptics.h"

namespace bt {

namespace {
bool on = true;  // phones ship with vibration on, and "Shock" defaults to on
std::optional<int> last;
}  // namespace

void Haptics::SetEnabled(bool enable) {
    on = enable;
}

bool Haptics::enabled() {
    return on;
}

void Haptics::Vibrate(int ms) {
    if (on) last = ms;
}

std::optional<int> Haptics::lastVibrationMs() {
    return last;
}

void Haptics::Reset() {
    on = true;
    last.reset();
}

}  // namespace bt
