#pragma once

#include "level/BlockType.h"
#include "platform/core/Component.h"

namespace bt {

class SpriteRenderer;
class WorldText;

// A numbered brick of the field: draws its points and, at 0, breaks and reports to the count.
class Block : public Component {
  public:
    WorldText* tm = nullptr;       // shows hp
    SpriteRenderer* sr = nullptr;  // the brick's look
    int hp = 0;
    Block_Type block_Type = Block_Type::Normal;
    bool isOver = false;  // broken (set once)

    void Start() override;
    // Refreshes the label after hp changed and breaks the brick at 0.
    void Change();
};

}  // namespace bt
