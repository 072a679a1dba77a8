#pragma once

#include "platform/core/Component.h"
#include "state/PropType.h"

namespace bt {

// A pickup falling from a broken special brick; caught by the paddle it becomes its ball kind.
class Prop : public Component {
  public:
    Prop_Type prop_Type = Prop_Type::LongBoard;
};

}  // namespace bt
