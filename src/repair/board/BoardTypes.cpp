/*
 * Registers the board's five components together with three data types, among them
 * ModuleSystemData, the record that the board gives to the storage system and loads from.
 */
#include "repair/board/BoardTypes.h"

#include "engine/assets/Assets.h"
#include "repair/board/BaseSocket.h"
#include "repair/board/BodyModule.h"
#include "repair/board/BodyModuleSystem.h"
#include "repair/board/ChipModule.h"
#include "repair/board/USonvarule.h"

namespace Orvane {

void RegisterBoardTypes() {
    Engine::RegisterTypes<FixSystem::BaseSocket, FixSystem::BodyModule, FixSystem::BodyModuleSystem, ChipModule,
                          USonvarule, FixSystem::ModuleSystemData, ChipData, UFData>();
}

} // namespace Orvane
