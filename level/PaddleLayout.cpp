#include "level/PaddleLayout.h"

#include "level/Ball.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "presentation/Palette.h"
#include "state/DataManager.h"

namespace bt {

namespace {

// Where the paddle rides in the layout (camera half-height 5): its distance to the bottom edge
// is kept on every screen by the camera fit.
constexpr float kPlateY = -3.6f;
constexpr float kPlateParentScale = 0.5f;  // the 3.7-wide paddle spans 1.85 world units

}  // namespace

GameObject& BuildPlate(const DataManager& data, int skin) {
    GameObject& holder = GameObject::Create("plateRoot");
    holder.transform().localPosition = {0, kPlateY, 0};
    holder.transform().localScale = {kPlateParentScale, kPlateParentScale, 1};
    GameObject& plate = GameObject::Create("plate", &holder);
    const auto& looks = data.plate;
    auto& sprite = plate.AddComponent<SpriteRenderer>();
    sprite.sprite = looks.at(static_cast<size_t>(skin) % looks.size());
    sprite.size = {3.7f, 0.6f};
    plate.AddComponent<Rigidbody2D>().isKinematic = true;
    plate.AddComponent<BoxCollider2D>().size = {3.7f, 0.6f};
    // The normal ball waits on the paddle until the first launch.
    GameObject& ball = GameObject::Create("ball", &plate);
    ball.transform().localPosition = {0, 0.9f, 0};
    ball.transform().localScale = {2, 2, 1};
    auto& ballSprite = ball.AddComponent<SpriteRenderer>();
    ballSprite.sprite = "sprites/ball/normal.svg";
    ballSprite.size = {0.3f, 0.3f};
    ballSprite.sortingOrder = 2;
    auto& number = ball.AddComponent<WorldText>();
    number.text = "1";
    number.size = 0.16f;
    number.bold = true;
    number.color = Palette::kInk;
    number.sortingOrder = 2;
    // Its own body rides the paddle as kinematic until the launch makes it dynamic.
    auto& body = ball.AddComponent<Rigidbody2D>();
    body.isKinematic = true;
    body.isBullet = true;
    body.freezeRotation = true;
    auto& shape = ball.AddComponent<CircleCollider2D>();
    shape.radius = 0.15f;
    shape.restitution = 1;
    shape.friction = 0;
    ball.AddComponent<Ball>();
    plate.SetActive(false);  // the arena shows it once the walls stand
    return plate;
}

}  // namespace bt
