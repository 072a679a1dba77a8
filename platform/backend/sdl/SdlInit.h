#pragma once

namespace bt {

// SDL started with video and events for the lifetime of this object, on the video drivers
// SdlVideoDriver allows; its end quits SDL, subsystems opened later (sound) included.
class SdlInit {
  public:
    // Throws SdlNoDisplay when the environment names no display or none of its drivers opens.
    SdlInit();
    ~SdlInit();
    SdlInit(const SdlInit&) = delete;
    SdlInit& operator=(const SdlInit&) = delete;
};

}  // namespace bt
