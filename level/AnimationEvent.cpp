/*
 * Destroys the whole game object that carries the component when called.
 */
#include "level/AnimationEvent.h"

#include "platform/core/GameObject.h"

namespace bt {

void AnimationEvent::DestroyAfterAnimation() {
    GameObject::Destroy(gameObject());
}

}  // namespace bt
