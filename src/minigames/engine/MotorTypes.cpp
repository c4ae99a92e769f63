/*
 * Registers the engine's components by type in a single call.
 */
#include "minigames/engine/MotorTypes.h"

#include "engine/assets/Assets.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "minigames/engine/CordPull.h"
#include "minigames/engine/EngineSystem.h"
#include "minigames/engine/MotorSound.h"
#include "minigames/engine/MoveablePartGroup.h"
#include "minigames/engine/ProgressBarGridCircular.h"
#include "minigames/engine/SpeedGauge.h"

namespace Orvane {

void RegisterMotorTypes() {
    // A new component of the engine has to join this list before content can name it. EngineConfig
    // and EngineGear are plain structs held by these components, not components themselves, and
    // are not listed.
    Engine::RegisterTypes<EngineSystem, CordPull, MoveablePartGroup, ProgressBarGridCircular, SpeedGauge, MotorSound>();
}

} // namespace Orvane
