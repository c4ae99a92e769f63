// The sounds of one kind, music or effects, that are held under keys. It keeps the save record's list of them in step;
// that list must outlive it. A key that is not held is ignored.
#pragma once

#include "engine/audio/SoundInstance.h"

#include <map>
#include <string>

namespace Orvane::Kit {

class HeldSounds {
public:
    explicit HeldSounds(std::map<std::string, std::string>& savedPaths) : _savedPaths(savedPaths) {}

    /// Starts the instance and holds it; an empty handle is ignored.
    void Start(const std::string& key, const Engine::SoundInstance& instance);
    /// Empty if the key is not held.
    Engine::SoundInstance Find(const std::string& key) const;
    void Stop(const std::string& key, Engine::StopMode mode);
    void StopAll();
    void SetAllPaused(bool paused) const;

    /// After a save has replaced the list: lets go of what is held, and starts what the list names.
    void Restore();

private:
    std::map<std::string, Engine::SoundInstance> _instances;
    std::map<std::string, std::string>& _savedPaths;
};

} // namespace Orvane::Kit
