#pragma once

#include "platform/core/Component.h"

namespace bt {

class AudioSource;

// The paddle's own voice for swallowing a pickup, apart from the shared effects player.
class EatSound : public Component {
  public:
    AudioSource* Player = nullptr;

    void Start() override;
    void Eat();
};

}  // namespace bt
