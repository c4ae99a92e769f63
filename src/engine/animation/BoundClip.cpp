/*
 * Looks up each track's target once, on construction, and then applies the tracks to those targets
 * at a given time. Targets and tracks share their index.
 */
#include "engine/animation/BoundClip.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace Engine {

BoundClip::BoundClip(std::shared_ptr<const Clip> clip, SceneObject& root) : _clip(std::move(clip)) {
    // A target that was not found is still stored, as an empty Ref; leaving it out would shift the
    // later targets onto the wrong tracks.
    for (const Track& track : _clip->tracks)
        if (!_targets.emplace_back(track.FindTarget(root)))
            Log::Error(fmt::format("{} leads nowhere from \"{}\"", track.Place(), root.Path()));
}

void BoundClip::Show(float time) const {
    // Each target is fetched right before its use, as an earlier Apply may have destroyed it.
    for (std::size_t index = 0; index < _targets.size(); ++index)
        if (Tracked* target = _targets[index].Get())
            _clip->tracks[index].Apply(*target, time);
}

} // namespace Engine
