/*
 * Keeps each enabled mask in the shared roster, and only while it is enabled.
 */
#include "engine/render/SpriteMask.h"

#include "engine/scene/Roster.h"

namespace Engine {

void SpriteMask::OnEnable() {
    Roster<SpriteMask>::Join(*this);
}

void SpriteMask::OnDisable() {
    Roster<SpriteMask>::Leave(*this);
}

} // namespace Engine
