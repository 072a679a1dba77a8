/*
 * Makes a level available as a named object template and returns the name for the caller to build
 * from. The registered callback does the real work: it loads the brick field, then turns each cell
 * into a child brick with its look, label, collider and Block. Asking for the same level again
 * only returns the name.
 */
#include "level/LevelTemplate.h"

#include <array>

#include "level/Block.h"
#include "level/BlockManager.h"
#include "level/BrickField.h"
#include "level/Layers.h"
#include "level/PropType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "presentation/Palette.h"
#include "state/DataManager.h"

namespace bt {

namespace {

std::string SpecialSprite(Block_Type type) {
    // Indexed by the numeric value of Block_Type, so the order must follow that enum and a new
    // type needs an entry here. Value 4, for instance, gives "sprites/block/kind_bomb.svg".
    static constexpr std::array<const char*, 10> kNames{
        "",      "longboard", "cracking", "weight",  "bomb",
        "flame", "lightning", "variety",  "destroy", "evolution"};
    return std::string("sprites/block/kind_") + kNames[static_cast<size_t>(type)] + ".svg";
}

void BuildBrick(GameObject& root, const BrickSpec& cell) {
    GameObject& brick = GameObject::Create("block", &root);
    brick.tag = "Block";
    brick.transform().localPosition = {cell.center.x, cell.center.y, 0};
    auto& sprite = brick.AddComponent<SpriteRenderer>();
    // Only Normal bricks draw from these looks; the upper bound of size minus one keeps the index
    // inside the list.
    const auto& looks = DataManager::Instance->block;
    sprite.sprite =
        cell.type != Block_Type::Normal ? SpecialSprite(cell.type)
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
    shape.size = cell.size;
    shape.layer = Layers::Brick;
    shape.restitution = 1;
    shape.friction = 0;
    auto& block = brick.AddComponent<Block>();
    block.tm = &label;
    block.sr = &sprite;
    block.block_Type = cell.type;
    // The names run from "prop0" up to kPropTypeCount minus one.
    for (int k = 0; k < kPropTypeCount; ++k) block.props.push_back("prop" + std::to_string(k));
}

}  // namespace

std::string LevelTemplate(int level) {
    std::string name = "Level" + std::to_string(level);
    if (!Templates::Has(name)) {
        Templates::Register(name, [level](GameObject& root) {
            // Loading here rather than at registration means each build reads the field and picks
            // random looks afresh.
            BrickField field = LoadBrickField(level);
            root.AddComponent<BlockManager>();
            for (const BrickSpec& cell : field.bricks) BuildBrick(root, cell);
        });
    }
    return name;
}

}  // namespace bt
