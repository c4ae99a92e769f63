#include "app/Startup.h"

#include "app/Types.h"
#include "app/commands/Commands.h"
#include "engine/core/Service.h"
#include "engine/scene/Scenes.h"

namespace Orvane {

void PrepareGame() {
    RegisterAllTypes();
    RegisterCommands(Engine::Service<CommandTable>());
}

bool StartGame() {
    PrepareGame();
    return static_cast<bool>(Engine::Scenes::Load("Boot", Engine::LoadMode::Single));
}

} // namespace Orvane
