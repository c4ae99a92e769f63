/*
 * Keeps each enabled feature in the shared roster, and only while it is enabled.
 */
#include "engine/render/RenderFeature.h"

#include "engine/scene/Roster.h"

namespace Engine {

void RenderFeature::OnEnable() {
    Roster<RenderFeature>::Join(*this);
}

void RenderFeature::OnDisable() {
    Roster<RenderFeature>::Leave(*this);
}

} // namespace Engine
