/*
 * Hands the gear train's six component types to the engine in one call; a further component that
 * content should name has to join this list.
 */
#include "minigames/gear/GearTypes.h"

#include "engine/assets/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "minigames/gear/Gear.h"
#include "minigames/gear/GearLook.h"
#include "minigames/gear/GearModel.h"
#include "minigames/gear/GearSystem.h"
#include "minigames/gear/Shaft.h"
#include "minigames/gear/ShaftHalo.h"

namespace Orvane {

void RegisterGearTypes() {
    Engine::RegisterTypes<GearSystem, Shaft, Gear, GearLook, ShaftHalo, GearModel>();
}

} // namespace Orvane
