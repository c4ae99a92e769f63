// The dialogue commands for music, effects and ambience. None of them waits.
#pragma once

#include <optional>
#include <string>

namespace Orvane::Kit::AudioQuindleCommand {

void PlayMusic(std::string eventName, const std::optional<std::string>& audioKey);
/// `eventName` is the key here. The type "fade" lets it fade out.
void StopMusic(std::string eventName, const std::optional<std::string>& type);
void SetMusicParam(std::string eventName, std::string paramName, float paramValue);

void PlaySfx(std::string eventName, const std::optional<std::string>& audioKey);
void StopSfx(std::string eventName, const std::optional<std::string>& type);
void SetSfxParam(std::string eventName, std::string paramName, float paramValue);

/// Throws unless it is the name or the number of an AmbState.
void ChangeAmb(std::string ambState);
void SetGlobalParam(std::string paramName, float value);

} // namespace Orvane::Kit::AudioQuindleCommand
