/*
 * Hands the two audio component types to the reflection registry in one call.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/GlobalSoundParameter.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/core/Reflection.h"

namespace Engine {

void RegisterAudioTypes() {
    RegisterTypes<GlobalSoundParameter, SoundEmitter>();
}

} // namespace Engine
