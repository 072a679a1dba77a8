#include "level/Block.h"

#include <string>

#include "level/BlockManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/WorldText.h"
#include "presentation/AudioManager.h"

namespace bt {

void Block::Start() {
    // Numbers are drawn anew every time the level is played.
    hp = Random::Range(1, 20);
    Change();
}

void Block::Change() {
    if (isOver) return;
    hp = std::max(hp, 0);
    tm->text = std::to_string(hp);
    if (hp > 0) return;
    isOver = true;
    AudioManager::Instance->PlaySound("broken");
    GameObject::Destroy(gameObject());
    BlockManager::Instance->BlockGetDestroy();
}

}  // namespace bt
