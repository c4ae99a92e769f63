/*
 * Keeps two maps under the same keys: the live instances, and the event paths that go into the
 * save. Start and Stop change both together, and Restore rebuilds the first from the second.
 */
#include "game/audio/HeldSounds.h"

#include "engine/audio/Audio.h"

#include <utility>

namespace Orvane::Kit {

using Engine::SoundInstance;
using Engine::StopMode;

void HeldSounds::Start(const std::string& key, const SoundInstance& instance) {
    if (!instance.IsValid())
        return;
    _instances[key] = instance;
    _savedPaths[key] = instance.Event()->path;
    instance.Start();
}

SoundInstance HeldSounds::Find(const std::string& key) const {
    const auto found = _instances.find(key);
    return found == _instances.end() ? SoundInstance() : found->second;
}

void HeldSounds::Stop(const std::string& key, StopMode mode) {
    const SoundInstance instance = Find(key);
    instance.Stop(mode);
    instance.Release();
    _instances.erase(key);
    _savedPaths.erase(key);
}

void HeldSounds::StopAll() {
    // The key is copied because Stop takes it by reference and uses it again after erasing the
    // entry that owns it.
    while (!_instances.empty())
        Stop(std::string(_instances.begin()->first), StopMode::Immediate);
    // Drops paths that have no instance, as remain when Restore could not create a sound.
    _savedPaths.clear();
}

void HeldSounds::SetAllPaused(bool paused) const {
    for (const auto& [key, instance] : _instances)
        instance.SetPaused(paused);
}

void HeldSounds::Restore() {
    for (const auto& [key, instance] : std::exchange(_instances, {})) {
        // A one-shot may ring out, but a loop that nobody holds would never end.
        if (!instance.Event()->IsOneShot())
            instance.Stop(StopMode::AllowFadeOut);
        instance.Release();
    }
    // Start writes to the map being walked here, but under a key already in it, so nothing is
    // inserted and the iteration stays valid.
    for (const auto& [key, path] : _savedPaths)
        Start(key, Engine::Audio::Create(path));
}

} // namespace Orvane::Kit
