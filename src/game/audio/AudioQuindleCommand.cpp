/*
 * Translates the arguments of dialogue commands into calls on the AudioManager, which does the
 * work and holds the sounds. The commands keep no state and fetch the manager anew on each call,
 * so it must exist by then.
 */
#include "game/audio/AudioQuindleCommand.h"

#include "engine/core/ParseEnum.h"
#include "game/audio/AudioManager.h"

#include <fmt/format.h>

namespace Orvane::Kit::AudioQuindleCommand {
namespace {

// A missing type compares unequal to "fade" and so stops at once, as does another spelling such as
// "Fade".
StopMode ModeOf(const std::optional<std::string>& type) {
    return type == "fade" ? StopMode::AllowFadeOut : StopMode::Immediate;
}

} // namespace

// A missing key is passed on as an empty one, which makes the manager use the event name as the
// key.
void PlayMusic(std::string eventName, const std::optional<std::string>& audioKey) {
    AudioManager::Instance()->PlayMusic(eventName, audioKey.value_or(""));
}

void StopMusic(std::string eventName, const std::optional<std::string>& type) {
    AudioManager::Instance()->StopMusic(eventName, ModeOf(type));
}

void SetMusicParam(std::string eventName, std::string paramName, float paramValue) {
    AudioManager::Instance()->SetMusicParam(eventName, paramName, paramValue);
}

void PlaySfx(std::string eventName, const std::optional<std::string>& audioKey) {
    AudioManager::Instance()->PlaySfx(eventName, audioKey.value_or(""));
}

void StopSfx(std::string eventName, const std::optional<std::string>& type) {
    AudioManager::Instance()->StopSfx(eventName, ModeOf(type));
}

void SetSfxParam(std::string eventName, std::string paramName, float paramValue) {
    AudioManager::Instance()->SetSfxParam(eventName, paramName, paramValue);
}

void ChangeAmb(std::string ambState) {
    const std::optional<AmbState> state = Engine::ParseEnum<AmbState>(ambState);
    // The check comes before the manager is touched, so a misspelt name leaves the current
    // ambience as it was.
    if (!state)
        throw std::invalid_argument(fmt::format("\"{}\" is no ambience", ambState));
    AudioManager::Instance()->ChangeAmb(*state);
}

void SetGlobalParam(std::string paramName, float value) {
    AudioManager::Instance()->SetGlobalParam(paramName, value);
}

} // namespace Orvane::Kit::AudioQuindleCommand
