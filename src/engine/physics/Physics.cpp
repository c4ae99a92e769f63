#include "engine/physics/Physics.h"

#include "engine/render/Roster.h"

namespace Engine::Physics {

void CollidersAt(Vec2 point, std::vector<Collider*>& found) {
    found.clear();
    for (Collider* collider : Roster<Collider>::Members())
        if (collider->Contains(point))
            found.push_back(collider);
}

Ref<Collider> Pick(Vec2 point) {
    Collider* nearest = nullptr;
    for (Collider* collider : Roster<Collider>::Members())
        if (collider->Contains(point) &&
            (!nearest || collider->Transform().Position().z <= nearest->Transform().Position().z))
            nearest = collider;
    return nearest;
}

} // namespace Engine::Physics
