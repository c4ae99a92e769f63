/*
 * Registers the components of the life cycle and the storage in one call, so that the caller needs
 * none of their headers.
 */
#include "game/loop/LoopTypes.h"

#include "engine/assets/Assets.h"
#include "game/loop/ChapterController.h"
#include "game/loop/ChapterData.h"
#include "game/loop/GameManager.h"
#include "game/loop/InitialLoad.h"
#include "game/loop/SceneLoader.h"
#include "game/storage/StorageSystem.h"

namespace Orvane {

void RegisterLoopTypes() {
    Engine::RegisterTypes<InitialLoad, StorageSystem, SceneLoader, GameManager, ChapterController, ChapterData>();
}

} // namespace Orvane
