/*
 * Builds the balls and pickups from the rows of kBallKinds, as factories that run when a template
 * is instantiated. A ball gets its body first, then either a Ball with a number label or, for the
 * wrecking ball, a DestroyBall. A pickup gets a body that falls at a steady speed and carries the
 * kind it grants. Registration also sets the collision rules, which the layers given to the shapes
 * rely on.
 */
#include "level/BallLayout.h"

#include <optional>
#include <string>

#include "level/ArenaSize.h"
#include "level/Ball.h"
#include "level/DestroyBall.h"
#include "level/Layers.h"
#include "level/Prop.h"
#include "level/Tags.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "presentation/Palette.h"
#include "state/BallKinds.h"

namespace bt {

namespace {

// World units, for a ball with no scaled parent.
constexpr float kPropSize = 0.45f;
constexpr float kPropFallSpeed = 2.5f;  // world units per second
constexpr int kSortBall = 2;

// Body, shape and look every ball shares: a bouncing bullet that gravity never pulls.
void BallBody(GameObject& root, const std::string& sprite) {
    auto& look = root.AddComponent<SpriteRenderer>();
    look.sprite = sprite;
    look.size = {2 * kBallRadius, 2 * kBallRadius};
    look.sortingOrder = kSortBall;
    auto& body = root.AddComponent<Rigidbody2D>();
    // Continuous collision keeps a fast ball from skipping through a thin collider between two
    // steps.
    body.isBullet = true;
    body.freezeRotation = true;
    body.gravityScale = 0;
    auto& shape = root.AddComponent<CircleCollider2D>();
    shape.SetRadius(kBallRadius);
    // Full restitution and no friction leave the speed and the reflected direction to the bounce
    // alone; Rebound then corrects what is left.
    shape.SetRestitution(1);
    shape.SetFriction(0);
    shape.SetLayer(Layers::Ball);
}

// kind is empty for the normal ball.
void NumberedBall(GameObject& root, const std::string& sprite, std::optional<Prop_Type> kind,
                  int num, float speed) {
    BallBody(root, sprite);
    // The label is a child of the ball, so it travels with it.
    GameObject& label = GameObject::Create("ballText", &root);
    auto& text = label.AddComponent<WorldText>();
    text.text = std::to_string(num);
    text.size = 0.16f;
    text.bold = true;
    text.color = Palette::kInk;
    text.sortingOrder = kSortBall;
    auto& ball = root.AddComponent<Ball>();
    // Ball::Start looks up its row by this kind and may then draw a new number over num.
    ball.kind = kind;
    ball.num = num;
    ball.ballShootSpeed = speed;
    ball.ballText = &text;
}

void Pickup(GameObject& root, const BallKind& kind) {
    root.tag = Tags::kProp;
    auto& look = root.AddComponent<SpriteRenderer>();
    look.sprite = kind.pickupSprite;
    look.size = {kPropSize, kPropSize};
    look.sortingOrder = kSortBall;
    auto& body = root.AddComponent<Rigidbody2D>();
    body.freezeRotation = true;
    body.gravityScale = 0;
    // With gravity off, this one push sets the whole fall: 5 units take 2 seconds.
    body.SetVelocity({0, -kPropFallSpeed});
    auto& shape = root.AddComponent<CircleCollider2D>();
    shape.SetRadius(kPropSize / 2);
    shape.SetRestitution(0);
    shape.SetFriction(0);
    shape.SetLayer(Layers::Prop);
    root.AddComponent<Prop>().prop_Type = kind.type;
}

void SetLayerMatrix() {
    PhysicsWorld& world = Engine::Current().part<PhysicsWorld>();
    world.SetLayerName(Layers::Ball, "Ball");
    world.SetLayerName(Layers::Brick, "Brick");
    world.SetLayerName(Layers::Wall, "Wall");
    world.SetLayerName(Layers::Paddle, "Paddle");
    world.SetLayerName(Layers::Prop, "Prop");
    world.SetLayerName(Layers::LoseArea, "LoseArea");
    world.SetLayerName(Layers::MissedBall, "MissedBall");
    // BallBounce::Miss moves a ball to this layer, after which it falls past the paddle.
    world.SetLayerCollision(Layers::MissedBall, Layers::Paddle, false);
    world.SetLayerCollision(Layers::MissedBall, Layers::Prop, false);
    // Each pair with Prop is set, so pickups drop through balls, bricks, walls and one another and
    // meet just the three layers named here.
    for (int layer = 0; layer < PhysicsWorld::kLayerCount; ++layer) {
        bool reaches =
            layer == Layers::Default || layer == Layers::Paddle || layer == Layers::LoseArea;
        world.SetLayerCollision(Layers::Prop, layer, reaches);
    }
}

}  // namespace

void RegisterBallTemplates() {
    SetLayerMatrix();
    Templates::RegisterOnce("ball", [](GameObject& root) {
        NumberedBall(root, "sprites/ball/normal.svg", std::nullopt, 1, 10);
    });
    // The capture binds to the table row, not to the loop's reference, so a factory may run long
    // after the loop; the table must outlive the templates.
    for (const BallKind& kind : kBallKinds) {
        Templates::RegisterOnce(kind.pickup, [&kind](GameObject& root) { Pickup(root, kind); });
        // A kind without a ball of its own still has its pickup.
        if (!kind.ball) continue;
        Templates::RegisterOnce(kind.ball, [&kind](GameObject& root) {
            // Ball::KindOf tells the wrecking ball by its DestroyBall component, so it gets no
            // Ball and no number.
            if (kind.type == Prop_Type::Destroy) {
                BallBody(root, kind.ballSprite);
                root.AddComponent<DestroyBall>().ballShootSpeed = kind.speed;
            } else {
                NumberedBall(root, kind.ballSprite, kind.type, kind.num, kind.speed);
            }
        });
    }
}

}  // namespace bt
