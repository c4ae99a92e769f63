/*
 * Changes the velocity on impulses, and keeps enabled bodies in the Roster from which FlatWorld
 * builds each step.
 */
#include "engine/physics/FlatBody.h"

#include "engine/physics/FlatWorld.h"
#include "engine/scene/Roster.h"

namespace Engine {

void FlatBody::AddImpulse(Vec2 impulse) {
    // The mass test also prevents a division by zero.
    if (isDynamic && mass > 0)
        velocity += impulse / mass;
}

void FlatBody::OnEnable() {
    Service<FlatWorld>(); // Which steps from now on.
    Roster<FlatBody>::Join(*this);
}

void FlatBody::OnDisable() {
    Roster<FlatBody>::Leave(*this);
}

} // namespace Engine
