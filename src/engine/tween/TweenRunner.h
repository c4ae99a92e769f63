// The service that owns every tween and steps them once a frame, in the order they were made.
#pragma once

#include "engine/tween/TweenPlayback.h"

#include <vector>

namespace Engine {

class TweenRunner : public Tracked {
public:
    TweenRunner();

    /// A tween added while the others are being stepped takes its first step in the next frame.
    void Add(std::shared_ptr<TweenPlayback> playback) { _playbacks.push_back(std::move(playback)); }

    template <class Action>
    void ForEach(Action action) {
        // By index, since an action may add tweens.
        // NOLINTNEXTLINE(modernize-loop-convert)
        for (std::size_t index = 0, count = _playbacks.size(); index < count; ++index)
            action(*_playbacks[index]);
    }

private:
    void Step();

    std::vector<std::shared_ptr<TweenPlayback>> _playbacks;
};

} // namespace Engine
