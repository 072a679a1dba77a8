#include "platform/backend/sdl/SdlFramePacer.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace bt {

double SdlSeconds() {
    static const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
}

void SleepUntil(double seconds, double (*clock)()) {
    double left = seconds - clock();
    // Measured on the clock itself each time: the sleep's own clock may run apart from it.
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

double SdlFramePacer::NextDue(double frameStart) const {
    // A frame that started late, or one of frames not paced at all, is due as it is done.
    if (period_ <= 0 || frameStart - due_ > period_) return frameStart;
    return due_ + period_;
}

void SdlFramePacer::Pace(double frameStart, int fps) {
    if (fps <= 0) return;
    double period = 1.0 / fps;
    bool steady = period == period_ && frameStart - due_ <= period;
    due_ = (steady ? due_ : frameStart) + period;
    period_ = period;
    SleepUntil(due_, clock_);
}

}  // namespace bt
