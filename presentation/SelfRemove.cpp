/*
 * Start passes lifetime by value to a coroutine, so changing it after that has no effect.
 */
#include "presentation/SelfRemove.h"

#include "platform/core/GameObject.h"

namespace bt {

namespace {
Routine RemoveAfter(GameObject& object, float seconds) {
    co_await WaitRealtime{seconds};
    GameObject::Destroy(object);
}
}  // namespace

void SelfRemove::Start() {
    StartRoutine(RemoveAfter(gameObject(), lifetime));
}

}  // namespace bt
