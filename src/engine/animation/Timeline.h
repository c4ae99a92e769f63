// The asset that a TimelinePlayer plays: one clip, and named signals at times within it.
#pragma once

#include "engine/animation/Clip.h"
#include "engine/assets/AssetKind.h"
#include "engine/core/Reflect.h"

#include <memory>

namespace Engine {

struct TimelineSignal {
    float time = 0;
    std::string name;
};

/// What a timeline does when it reaches its end. One that holds or loops plays until it is stopped.
enum class TimelineEnd : std::uint8_t { Stop, Hold, Loop };
REFLECT_ENUM(TimelineEnd, Stop, Hold, Loop);

struct Timeline {
    static constexpr AssetKind kAssetKind{".timeline.json", "Timelines"};
    static std::shared_ptr<Timeline> Load(const AssetFile& file);

    std::string name; ///< The last part of its address.
    Clip clip;
    std::vector<TimelineSignal> signals; ///< By time, none after the clip's end.
    TimelineEnd end = TimelineEnd::Stop;
};

} // namespace Engine
