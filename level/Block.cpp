/*
 * Keeps a brick's number and takes points from it by hits, blasts and burning. A collision sorts
 * the ball by kind: flame lights the brick, the wrecking ball adds destroy layers, a bomb waits
 * for its blast, and the rest go to Variety. Hits and burning ticks both lower hp and then call
 * Change, the one way to Break, which runs once and reports to BlockManager. FixedUpdate runs two
 * separate clocks, one for the layers and one for the fire.
 */
#include "level/Block.h"

#include <algorithm>
#include <optional>
#include <string>

#include "level/Ball.h"
#include "level/BlockManager.h"
#include "level/LevelState.h"
#include "level/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/SpriteTweens.h"
#include "presentation/AudioManager.h"
#include "state/DataManager.h"

namespace bt {

namespace {
constexpr int kMaxDestroyLayers = 3;
constexpr float kLayerLife = 2.0f;  // seconds each destroy layer lasts
constexpr float kFlashAlpha = 100.0f / 255.0f;
constexpr float kFlashTime = 0.5f;
constexpr float kSlagDrop = 0.5f;  // world units
constexpr float kSlagTime = 0.6f;
}  // namespace

void Block::Start() {
    // Numbers are drawn anew every time the level is played.
    hp = Random::Range(1, 20);
    tm->text = std::to_string(hp);
    // Real time, so a flash caught by the settings panel still fades out behind it.
    gradient = DOFade(*sr, 1, kFlashTime).SetAutoKill(false).SetUpdate(true).Pause();
}

void Block::OnCollisionEnter(const Collision& collision) {
    GameObject& o = *collision.gameObject;
    AudioManager::Instance->PlaySound("hit");
    sr->color = {1, 1, 1, kFlashAlpha};
    // The same tween serves every hit, which is why Start turns auto-kill off.
    gradient.Restart();

    std::optional<Prop_Type> kind = Ball::KindOf(o);
    if (kind == Prop_Type::Flame) {
        // A burning brick cannot be lit again, so a second flame ball neither renews the ticks nor
        // adds another fire.
        if (isFlame) return;
        isFlame = true;
        flame = &o;
        // KindOf reports Flame only from a Ball component, so the pointer is not null.
        flameNum = o.GetComponent<Ball>()->num;
        flameEff = &Templates::Instantiate(flameEffect, transform().position(), &gameObject());
    } else if (kind == Prop_Type::Bomb) {
        // The bomb does its damage by its blast, when the contact ends.
    } else if (kind == Prop_Type::Destroy) {
        // The marker is made for the first layer only; later layers share it.
        if (!isDestroy)
            destroyEff =
                &Templates::Instantiate(destroyEffect, transform().position(), &gameObject());
        // A fourth hit leaves 3 layers, and the decay clock is not restarted.
        destroy = std::min(destroy + 1, kMaxDestroyLayers);
        isDestroy = true;
    } else {
        Variety(o, o.transform().position());
    }
}

void Block::Variety(GameObject& obj, Vec3 pos) {
    if (obj.tag == Tags::kProp) return;
    // Only balls score; anything else that reaches a brick takes nothing.
    const Ball* ball = obj.GetComponent<Ball>();
    // A ball with 2 against 3 layers takes 5 points; a brick at 4 then stops at 0, not at -1.
    int points = (ball ? ball->num : 0) + destroy;
    hp = std::max(0, hp - points);
    Change();
    // Change has already broken the brick, whose own effect replaces the hit effect.
    if (hp < 1) return;
    if (ball && ball->kind == Prop_Type::Weight) {
        eff = &Templates::Instantiate(weightEffect, pos);
    } else {
        GameObject& bits = Templates::Instantiate(slag, pos);
        eff = &bits;
        DOMove(bits.transform(), pos - Vec3{0, kSlagDrop, 0}, kSlagTime);
    }
}

void Block::Change() {
    // A broken brick can still be hit or caught in a blast before it is gone; without this it
    // would drop its pickup and be counted twice.
    if (isOver) return;
    // Special bricks keep the look of their kind, so the player can still tell what they drop.
    const auto& looks = DataManager::Instance->block;
    if (block_Type == Block_Type::Normal && !looks.empty())
        sr->sprite =
            looks[static_cast<size_t>(Random::Range(0, static_cast<int>(looks.size()) - 1))];
    tm->text = std::to_string(hp);
    if (hp <= 0) Break();
}

void Block::Break() {
    isOver = true;
    Vec3 pos = transform().position();
    if (std::optional<Prop_Type> kind = DroppedKind(block_Type)) {
        // The kind's number is the index into props, and a kind past the end of the list drops
        // nothing.
        auto index = static_cast<size_t>(*kind);
        if (index < props.size()) Templates::Instantiate(props[index], pos);
    }
    AudioManager::Instance->PlaySound("broken");
    Templates::Instantiate(blockEffect, pos);
    GameObject::Destroy(gameObject());
    BlockManager::Instance->BlockGetDestroy();
}

void Block::FixedUpdate() {
    float dt = Time::fixedDeltaTime;
    if (isDestroy) {
        time += dt;
        if (time >= kLayerLife) {
            time = 0;
            // One layer goes every 2 seconds, so a full stack of 3 lasts 6 seconds if no new hit
            // comes.
            --destroy;
            if (destroy <= 0) {
                isDestroy = false;
                if (GameObject* marker = destroyEff.get()) GameObject::Destroy(*marker);
            }
        }
    }
    bool flameBallBurning = LevelState::Instance->isFlame();
    if (isFlame && flameBallBurning) {
        timer += dt;
        if (timer >= 1.0f) {
            timer = 0;
            --flameNum;
            // The last tick only puts the fire out: lit with 3, the brick loses a point after one
            // second and another after two, and stops burning after three.
            if (flameNum <= 0) {
                if (GameObject* fire = flameEff.get()) GameObject::Destroy(*fire);
                isFlame = false;
                return;
            }
            hp = std::max(0, hp - 1);
            Change();
        }
    }
    // Puts out a fire left over once no flame ball is burning and the one that lit this brick is
    // gone.
    if (!flameBallBurning && !flame.get() && flameEff.get()) {
        isFlame = false;
        GameObject::Destroy(*flameEff.get());
    }
}

}  // namespace bt
