/*
 * Makes the ball and pickup templates from a small table and from the numeric values of Prop_Type.
 * Numbered balls take name, number and speed from kSpecialBalls, while the wrecking ball is
 * registered apart because it has no number. Sprite paths and pickup names are put together from
 * the kind's number, so enum values, art files and template names have to agree. The collision
 * matrix is set on each call, but a template name already taken keeps its first factory.
 */
#include "level/BallTemplates.h"

#include <string>

#include "level/Ball.h"
#include "level/DestroyBall.h"
#include "level/Layers.h"
#include "level/Prop.h"
#include "level/PropType.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "presentation/Palette.h"

namespace bt {

namespace {

// World units, for a ball with no scaled parent.
constexpr float kBallRadius = 0.15f;
// Side of the square sprite; the collider's radius is half of it, 0.225.
constexpr float kPropSize = 0.45f;
constexpr float kPropFallSpeed = 2.5f;  // world units per second
constexpr float kLightningSpeed = 14;   // the normal ball's is 10
// Balls, their labels and pickups share this sorting order.
constexpr int kSortBall = 2;

// One row per numbered special ball: name is the template's key, kind picks the sprite, num is the
// starting number and speed the launch speed.
struct BallLook {
    const char* name;
    Prop_Type kind;
    int num;
    float speed;
};

// The special balls, named as DataManager::propBall lists them. Bomb and flame balls draw their
// own number when they start.
constexpr BallLook kSpecialBalls[] = {
    {"lightning", Prop_Type::Lightning, 1, kLightningSpeed},
    {"weight", Prop_Type::Weight, 2, 10},
    {"cracking", Prop_Type::Cracking, 1, 10},
    {"variety", Prop_Type::Variety, 1, 10},
    {"bomb", Prop_Type::Bomb, 3, 10},
    {"flame", Prop_Type::Flame, 3, 10},
    {"evolution", Prop_Type::Evolution, 1, 10},
};

// A kind with the value 3 gives "sprites/ball/ball3.svg", so renumbering Prop_Type changes which
// picture a ball shows.
std::string BallSprite(Prop_Type kind) {
    return "sprites/ball/ball" + std::to_string(static_cast<int>(kind)) + ".svg";
}

// Body, shape and look every ball shares: a bouncing bullet that gravity never pulls.
void BallBody(GameObject& root, const std::string& sprite) {
    auto& look = root.AddComponent<SpriteRenderer>();
    look.sprite = sprite;
    // The sprite is 0.3 wide over a collider of radius 0.15, so the ball touches things where it
    // is seen to.
    look.size = {2 * kBallRadius, 2 * kBallRadius};
    look.sortingOrder = kSortBall;
    auto& body = root.AddComponent<Rigidbody2D>();
    body.isBullet = true;
    // Without this, off-centre contacts could turn the ball and its number with it.
    body.freezeRotation = true;
    body.gravityScale = 0;
    auto& shape = root.AddComponent<CircleCollider2D>();
    shape.radius = kBallRadius;
    shape.restitution = 1;
    shape.friction = 0;
    shape.layer = Layers::Ball;
}

void NumberedBall(GameObject& root, const std::string& sprite, int num, float speed) {
    BallBody(root, sprite);
    GameObject& label = GameObject::Create("ballText", &root);
    auto& text = label.AddComponent<WorldText>();
    text.text = std::to_string(num);
    text.size = 0.16f;
    text.bold = true;
    text.color = Palette::kInk;
    text.sortingOrder = kSortBall;
    auto& ball = root.AddComponent<Ball>();
    ball.num = num;
    ball.ballShootSpeed = speed;
    // ShowNum writes through this pointer whenever the number changes.
    ball.ballText = &text;
}

void Pickup(GameObject& root, Prop_Type kind) {
    root.tag = "Prop";
    auto& look = root.AddComponent<SpriteRenderer>();
    look.sprite = "sprites/prop/prop" + std::to_string(static_cast<int>(kind)) + ".svg";
    look.size = {kPropSize, kPropSize};
    look.sortingOrder = kSortBall;
    auto& body = root.AddComponent<Rigidbody2D>();
    body.freezeRotation = true;
    body.gravityScale = 0;
    // Nothing speeds the pickup up, since gravityScale is 0; it leaves at its full falling speed.
    body.SetVelocity({0, -kPropFallSpeed});
    auto& shape = root.AddComponent<CircleCollider2D>();
    shape.radius = kPropSize / 2;
    // A pickup does not bounce off what it lands on.
    shape.restitution = 0;
    shape.friction = 0;
    shape.layer = Layers::Prop;
    root.AddComponent<Prop>().prop_Type = kind;
}

// Names the layers and limits what pickups can touch; pairs without Prop are left as the world has
// them.
void SetLayerMatrix() {
    PhysicsWorld& world = Engine::Current().physics();
    world.SetLayerName(Layers::Ball, "Ball");
    world.SetLayerName(Layers::Brick, "Brick");
    world.SetLayerName(Layers::Wall, "Wall");
    world.SetLayerName(Layers::Paddle, "Paddle");
    world.SetLayerName(Layers::Prop, "Prop");
    world.SetLayerName(Layers::LoseArea, "LoseArea");
    // Covers the Prop layer against itself too, so two pickups falling together do not push each
    // other.
    for (int layer = 0; layer < PhysicsWorld::kLayerCount; ++layer) {
        bool reaches =
            layer == Layers::Default || layer == Layers::Paddle || layer == Layers::LoseArea;
        world.SetLayerCollision(Layers::Prop, layer, reaches);
    }
}

// Makes repeated registration harmless: a known name is skipped and the new factory dropped.
void Register(const std::string& name, Templates::Factory factory) {
    if (!Templates::Has(name)) Templates::Register(name, std::move(factory));
}

}  // namespace

void RegisterBallTemplates() {
    SetLayerMatrix();
    Register("ball",
             [](GameObject& root) { NumberedBall(root, "sprites/ball/normal.svg", 1, 10); });
    for (const BallLook& b : kSpecialBalls) {
        // Each factory keeps its own copy of the row, as it runs after the loop has ended.
        Register(b.name,
                 [b](GameObject& root) { NumberedBall(root, BallSprite(b.kind), b.num, b.speed); });
    }
    Register("destroy", [](GameObject& root) {
        BallBody(root, BallSprite(Prop_Type::Destroy));
        // Sets no speed, so the component's own default holds.
        root.AddComponent<DestroyBall>();
    });
    // The cast needs the Prop_Type values to run from 0 without gaps: k = 8 gives the template
    // "prop8", its picture and its kind.
    for (int k = 0; k < kPropTypeCount; ++k) {
        Register("prop" + std::to_string(k),
                 [k](GameObject& root) { Pickup(root, static_cast<Prop_Type>(k)); });
    }
}

}  // namespace bt
