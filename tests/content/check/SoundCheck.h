// Finds the sounds that the content and the code name but that are not there, and who and where goes unheard.
#pragma once

#include "content/check/Findings.h"
#include "engine/audio/SoundEvent.h"

#include <filesystem>

namespace Testing {

/// Every event's sounds decode; every speaker in a bubble has a voice, and every place an ambience; and every voice and
/// every "event:/" path in the content or in the source folder is an event.
void CheckSounds(const std::filesystem::path& sourceFolder, Findings& findings);

/// With or without its "event:/". Throws a Mistake.
void RequireSoundEvent(std::string_view path);

/// The line of the bank that names the event.
Engine::Script::Place PlaceOfEvent(const Engine::SoundEvent& event);

} // namespace Testing
