/*
 * Fires the animator's "work" trigger, and does nothing on an object without an Animator.
 */
#include "town/Builds.h"

#include "platform/core/GameObject.h"
#include "platform/misc/Animator.h"

namespace bt {

void Builds::IsBuild() {
    if (auto* animator = gameObject().GetComponent<Animator>()) animator->SetTrigger("work");
}

}  // namespace bt
