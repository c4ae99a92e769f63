/*
 * Registers the cable components with the engine in one call, so that a new component of this
 * family has to join the list to be registered here.
 */
#include "repair/cable/CableTypes.h"

#include "engine/assets/Assets.h"
#include "repair/cable/Cable.h"
#include "repair/cable/CableReel.h"
#include "repair/cable/CableSystem.h"
#include "repair/cable/PhysicCable.h"
#include "repair/cable/PhysicLineSegment.h"
#include "repair/cable/Plug.h"

namespace Orvane {

void RegisterCableTypes() {
    Engine::RegisterTypes<FixSystem::Cable, FixSystem::CableReel, FixSystem::CableSystem, FixSystem::Plug, PhysicCable,
                          PhysicLineSegment>();
}

} // namespace Orvane
