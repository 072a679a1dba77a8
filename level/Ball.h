#pragma once

#include "platform/core/Component.h"

namespace bt {

// A ball of the level: the normal ball and every special ball except the wrecking ball. The
// arena counts these to tell whether the ball that fell out was the last one.
class Ball : public Component {};

}  // namespace bt
