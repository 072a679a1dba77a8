#include "level/PaddleLayout.h"

#include "level/EatSound.h"
#include "level/Layers.h"
#include "level/PaddleSize.h"
#include "level/PlankMove.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "state/DataManager.h"

namespace bt {

namespace {

// Where the paddle rides in the layout (camera half-height 5): its distance to the bottom edge
// is kept on every screen by the camera fit.
constexpr float kPlateY = -3.6f;
// A waiting ball sits just clear of the paddle's top face (paddle units: the 0.15 world-unit ball
// radius is 0.3 here), so it does not touch the paddle before it is launched.
constexpr float kBallPosY = kPlateSize.y / 2 + 0.3f + 0.1f;

}  // namespace

GameObject& BuildPlate(const DataManager& data, int skin) {
    GameObject& holder = GameObject::Create("plateRoot");
    holder.transform().SetLocalPosition({0, kPlateY, 0});
    holder.transform().SetLocalScale({kPlateHolderScale, kPlateHolderScale, 1});
    GameObject& plate = GameObject::Create("plate", &holder);
    const auto& looks = data.plate;
    auto& sprite = plate.AddComponent<SpriteRenderer>();
    sprite.sprite = looks.at(static_cast<size_t>(skin) % looks.size());
    sprite.size = kPlateSize;
    plate.AddComponent<Rigidbody2D>().isKinematic = true;
    auto& shape = plate.AddComponent<BoxCollider2D>();
    shape.SetSize(kPlateSize);
    shape.SetRestitution(1);
    shape.SetFriction(0);
    shape.SetLayer(Layers::Paddle);
    plate.AddComponent<AudioSource>();
    auto& eat = plate.AddComponent<EatSound>();
    GameObject& ballPos = GameObject::Create("ballPos", &plate);
    ballPos.transform().SetLocalPosition({0, kBallPosY, 0});
    auto& move = plate.AddComponent<PlankMove>();
    move.ballPos = &ballPos;
    move.onEat = [&eat] { eat.Eat(); };
    plate.SetActive(false);  // the arena shows it once the walls stand; the ball comes then
    return plate;
}

}  // namespace bt
