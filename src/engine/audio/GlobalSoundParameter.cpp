/*
 * Pushes `value` through Audio when enabled and `valueWhenGone` when disabled; edits between have
 * no effect.
 */
#include "engine/audio/GlobalSoundParameter.h"

#include "engine/audio/Audio.h"

namespace Engine {

void GlobalSoundParameter::OnEnable() {
    Audio::SetGlobalParameter(parameter, value);
}

void GlobalSoundParameter::OnDisable() {
    Audio::SetGlobalParameter(parameter, valueWhenGone);
}

} // namespace Engine
