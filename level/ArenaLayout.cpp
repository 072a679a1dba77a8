/*
 * Builds one object with four bouncy, frictionless boxes and hands them, with the plate, to its
 * ColliderSize.
 */
#include "level/ArenaLayout.h"

#include "level/ColliderSize.h"
#include "level/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"

namespace bt {

void BuildArena(GameObject& plate) {
    GameObject& arena = GameObject::Create("arena");
    auto& sizer = arena.AddComponent<ColliderSize>();
    auto wall = [&arena] {
        auto& c = arena.AddComponent<BoxCollider2D>();
        c.SetRestitution(1);
        c.SetFriction(0);
        c.SetLayer(Layers::Wall);
        return &c;
    };
    sizer.one = wall();
    sizer.two = wall();
    sizer.three = wall();
    sizer.four = wall();
    // The fourth box was made as a wall too, so both its trigger flag and its layer are changed
    // afterwards.
    sizer.four->SetTrigger(true);
    sizer.four->SetLayer(Layers::LoseArea);
    sizer.plate = &plate;
}

}  // namespace bt
