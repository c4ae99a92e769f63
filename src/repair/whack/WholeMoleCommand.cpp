/*
 * Loads the named level within the call and hands it to the registered game system; a null level
 * ends there, as StartWhack returns at once.
 */
#include "repair/whack/WholeMoleCommand.h"

#include "game/RepairRegistry.h"
#include "presentation/resources/ResourceKit.h"
#include "repair/whack/WhackMoleSystem.h"

namespace Orvane::WholeMoleCommand {

void StartWhackGame(const std::string& levelName) {
    auto& game = FixSystem::Require<FixSystem::WhackMoleSystem>();
    game.StartWhack(Framework::ResourceKit::LoadAssetSync<FixSystem::WhackMoleData>("WhackMoleData/" + levelName));
}

} // namespace Orvane::WholeMoleCommand
