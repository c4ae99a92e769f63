// The mixer: sound events by their "event:/" path, global parameters and the master bus. It reads every bank in the
// content's "Sounds" folder when first used, and owns the events and their instances. Sound ignores the time scale.
#pragma once

#include "engine/audio/SoundInstance.h"

namespace Engine::Audio {

/// Null when no bank has it.
const SoundEvent* FindEvent(std::string_view path);
std::vector<const SoundEvent*> AllEvents();

/// Not yet started. For an unknown path, an error is logged and the handle is empty.
SoundInstance Create(std::string_view path);

void SetGlobalParameter(std::string_view name, float value);
/// 0 until it is set.
float GlobalParameter(std::string_view name);

/// From 0 to 1. The only bus is "bus:/", through which everything plays.
void SetBusVolume(std::string_view bus, float volume);
float MasterVolume();

/// The paths of the events that are playing now.
std::vector<std::string> PlayingEvents();

} // namespace Engine::Audio
