/*
 * Settles which copy of a component stays: the first has its object moved to the persistent scene,
 * others are destroyed.
 */
#include "platform/core/KeptInstance.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace bt {

bool KeepFirstAcrossLoads(Component& self, bool first) {
    if (first)
        Engine::Current().scenes().DontDestroyOnLoad(self.gameObject());
    else
        GameObject::Destroy(self.gameObject());
    return first;
}

}  // namespace bt
