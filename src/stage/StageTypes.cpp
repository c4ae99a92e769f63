/*
 * Registers the stage's component types with the engine in one call, grouped as actors,
 * environment, spawners and places. The types are template arguments, so a new one needs both its
 * header and an entry in a list.
 */
#include "stage/StageTypes.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/assets/Assets.h"
#include "engine/camera/VirtualCamera.h"
#include "game/dialogue/BubbleSlotGroup.h"
#include "stage/actors/ActorAnima.h"
#include "stage/actors/ActorManager.h"
#include "stage/actors/SpriteActor.h"
#include "stage/environment/ActiveScenePart.h"
#include "stage/environment/AnimatorScenePart.h"
#include "stage/environment/EnvironmentManager.h"
#include "stage/environment/SpawnScenePart.h"
#include "stage/environment/SpriteScenePart.h"
#include "stage/places/OutsideCenter.h"
#include "stage/places/SubwayCenter.h"
#include "stage/spawners/AnimaMobileObject.h"
#include "stage/spawners/BatchSpawner.h"
#include "stage/spawners/SpriteMobileObject.h"
#include "stage/spawners/TemplateMobileObject.h"
#include "stage/spawners/Vehicle.h"

namespace Orvane {

void RegisterStageTypes() {
    using Engine::RegisterTypes;
    // AbsActor is left out: its ChangeState is pure virtual, so only the two classes that derive
    // from it can be created.
    RegisterTypes<ActorManager, ActorSlot, ActorAnima, SpriteActor>();
    RegisterTypes<EnvironmentManager, ActiveScenePart, SpriteScenePart, AnimatorScenePart, SpawnScenePart>();
    RegisterTypes<Spawner, BatchSpawner, AnimaMobileObject, SpriteMobileObject, TemplateMobileObject, Vehicle>();
    RegisterTypes<OutsideCenter, SubwayCenter>();
}

} // namespace Orvane
