/*
 * Puts a light on the roster that Lighting reads, while it is enabled.
 */
#include "engine/render/Light2D.h"

#include "engine/scene/Roster.h"

namespace Engine {

void Light2D::OnEnable() {
    Roster<Light2D>::Join(*this);
}

void Light2D::OnDisable() {
    Roster<Light2D>::Leave(*this);
}

} // namespace Engine
