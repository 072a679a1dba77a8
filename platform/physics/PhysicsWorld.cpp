#include "platform/physics/PhysicsWorld.h"

namespace bt {

void PhysicsWorld::Step(float) {}
void PhysicsWorld::DispatchEvents() {}

}  // namespace bt
