/*
 * Sets up the log first, then the types and the commands, and only then loads a scene, whose
 * content may need them.
 */
#include "app/Startup.h"

#include "app/Types.h"
#include "app/commands/Commands.h"
#include "engine/core/Service.h"
#include "engine/scene/Scenes.h"
#include "framework/log/LogKit.h"

namespace Orvane {

void PrepareGame() {
    Kit::LogKit::Initialize();
    RegisterAllTypes();
    RegisterCommands(Engine::Service<CommandTable>());
}

bool StartGame() {
    PrepareGame();
    return static_cast<bool>(Engine::Scenes::Load("Boot", Engine::LoadMode::Single));
}

} // namespace Orvane
