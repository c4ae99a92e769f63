// The save record of the sounds that are being held: for each key, the event's full path.
#pragma once

#include "engine/core/Signal.h"
#include "framework/data/IData.h"

#include <map>
#include <string>

namespace Orvane::Kit {

struct AudioData final : Framework::IData {
    Engine::Routine Load() override {
        LoadEvent.Emit(*this);
        co_return;
    }

    std::map<std::string, std::string> sfxNames;
    std::map<std::string, std::string> musicNames;
    REFLECT(AudioData, (), sfxNames, musicNames);

    Engine::Signal<const AudioData&> LoadEvent;
};

} // namespace Orvane::Kit
