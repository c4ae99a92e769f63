/*
 * Advances the playbacks that are neither paused nor moved by a sequence, by scaled or unscaled
 * time, then drops those that have ended or lost their owner.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

namespace Engine {
TweenRunner::TweenRunner() {
    FrameLoop::On(Phase::Tweens).Connect(*this, &TweenRunner::Step);
}

void TweenRunner::Step() {
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    bool anyIsOver = false;
    // By index, since a tween may add others.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t index = 0, count = _playbacks.size(); index < count; ++index) {
        TweenPlayback& playback = *_playbacks[index];
        if (!playback.isPaused && !playback.isInSequence)
            playback.Advance(playback.isUnscaled ? unscaled : scaled);
        anyIsOver = anyIsOver || !playback.IsActive();
    }
    // Erasing waits until the loop is over, so that the indices hold; the rest keep their order.
    if (anyIsOver)
        std::erase_if(_playbacks, [](const auto& playback) { return !playback->IsActive(); });
}

} // namespace Engine
