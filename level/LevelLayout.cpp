/*
 * Registers the object template of a level under a name such as "Level7" and hands that name back.
 * Building the template loads the level's brick field, puts a BlockManager on the root and hangs
 * one brick per cell beneath it. Each brick's Block is pointed at the label and sprite made beside
 * it.
 */
#include "level/LevelLayout.h"

#include <optional>

#include "level/Block.h"
#include "level/BlockManager.h"
#include "level/BrickField.h"
#include "level/Layers.h"
#include "level/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "presentation/Palette.h"
#include "state/BallKinds.h"
#include "state/DataManager.h"

namespace bt {

namespace {

void BuildBrick(GameObject& root, const BrickCell& cell) {
    GameObject& brick = GameObject::Create("block", &root);
    brick.tag = Tags::kBlock;
    brick.transform().SetLocalPosition({cell.center.x, cell.center.y, 0});
    auto& sprite = brick.AddComponent<SpriteRenderer>();
    const auto& looks = DataManager::Instance->block;
    // A type with a dropped kind takes its look from the kind table; the rest draw one at random,
    // or get an empty name when there are no looks.
    std::optional<Prop_Type> kind = DroppedKind(cell.type);
    sprite.sprite =
        kind ? Kind(*kind).brickSprite
        : looks.empty()
            ? std::string()
            : looks[static_cast<size_t>(Random::Range(0, static_cast<int>(looks.size()) - 1))];
    sprite.size = cell.size;
    auto& label = brick.AddComponent<WorldText>();
    label.size = cell.size.y * 0.5f;
    label.bold = true;
    label.color = Palette::kCream;
    label.sortingOrder = 1;
    auto& shape = brick.AddComponent<BoxCollider2D>();
    shape.SetSize(cell.size);
    shape.SetLayer(Layers::Brick);
    shape.SetRestitution(1);
    shape.SetFriction(0);
    auto& block = brick.AddComponent<Block>();
    block.tm = &label;
    block.sr = &sprite;
    block.block_Type = cell.type;
    // Each brick gets the pickup names of all kinds in table order, whatever its own type.
    for (const BallKind& k : kBallKinds) block.props.emplace_back(k.pickup);
}

}  // namespace

std::string LevelTemplate(int level) {
    std::string name = "Level" + std::to_string(level);
    // The level is captured by value because the callback can run after this call has returned.
    Templates::RegisterOnce(name, [level](GameObject& root) {
        BrickField field = LoadBrickField(level);
        root.AddComponent<BlockManager>();
        for (const BrickCell& cell : field.bricks) BuildBrick(root, cell);
    });
    return name;
}

}  // namespace bt
