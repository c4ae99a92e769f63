/*
 * Builds a clip from data, with a track for each member of tracks.
 */
#include "engine/animation/Clip.h"

#include "engine/core/Codec.h"

namespace Engine {

Clip Clip::FromData(const DataNode& node) {
    // Handed to each track as its usual ease; linear unless the node names another.
    Ease usualEase = Ease::Linear;
    ReadIfPresent(node, "ease", usualEase);

    Clip clip;
    if (const auto tracks = node.Find("tracks")) {
        for (const auto& [target, keys] : tracks->Members())
            clip.length = std::max(clip.length, clip.tracks.emplace_back(target, keys, usualEase).LastKeyTime());
    }
    // Read after the tracks, so a written length replaces the one found from the keys: tracks
    // ending at 0.5 and 1.2 give 1.2, unless the data says 2.
    ReadIfPresent(node, "length", clip.length);
    if (clip.length < 0)
        node["length"].Fail("a length cannot be negative");
    return clip;
}

} // namespace Engine
