/*
 * Registers SpriteGroupKit with the engine, apart from the class's own source file.
 */
#include "presentation/sprite_group/SpriteGroupTypes.h"

#include "engine/assets/Assets.h"
#include "presentation/sprite_group/SpriteGroupKit.h"

namespace Orvane {

void RegisterSpriteGroupTypes() {
    Engine::RegisterTypes<Framework::SpriteGroupKit>();
}

} // namespace Orvane
