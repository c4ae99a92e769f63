/*
 * Asks every collider in the Roster in turn, so overlapping ones are all found and none hides
 * another.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/Roster.h"

namespace Engine::Physics {

void CollidersAt(Vec2 point, std::vector<Collider*>& found) {
    found.clear();
    for (Collider* collider : Roster<Collider>::Members())
        if (collider->Contains(point))
            found.push_back(collider);
}

} // namespace Engine::Physics
