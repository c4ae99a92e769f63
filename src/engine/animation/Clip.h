// Tracks that play together: one state of an animator, or the body of a timeline. Part of a shared asset.
#pragma once

#include "engine/animation/Track.h"

#include <vector>

namespace Engine {

struct Clip {
    /// Reads the object's "tracks", "ease" and "length". Throws DataError.
    static Clip FromData(const DataNode& node);

    std::vector<Track> tracks;
    float length = 0; ///< Seconds; up to the last key unless the file says otherwise.
};

} // namespace Engine
