#include "app/Startup.h"

#include "app/Types.h"
#include "engine/scene/Scenes.h"

namespace Orvane {

void PrepareGame() {
    RegisterAllTypes();
}

bool StartGame() {
    PrepareGame();
    return static_cast<bool>(Engine::Scenes::Load("Boot", Engine::LoadMode::Single));
}

} // namespace Orvane
