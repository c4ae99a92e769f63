/*
 * Registers the AudioManager component with the engine, independently of the game's full list.
 */
#include "game/audio/GameAudioTypes.h"

#include "engine/core/Reflection.h"
#include "game/audio/AudioManager.h"

namespace Orvane {

void RegisterGameAudioTypes() {
    Engine::RegisterTypes<Kit::AudioManager>();
}

} // namespace Orvane
