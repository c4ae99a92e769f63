#include "engine/tween/TweenRunner.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

#include <span>

namespace Engine {
namespace {

// With thousands of tweens most of the time goes in waiting for memory, so each step asks for what later ones need.
void PrefetchAfter(std::size_t index, std::span<const std::shared_ptr<TweenPlayback>> playbacks) {
    constexpr std::size_t kAhead = 8;
    if (index + 2 * kAhead >= playbacks.size())
        return;
    for (const int offset : {0, 64, 128})
        __builtin_prefetch(reinterpret_cast<const char*>(playbacks[index + 2 * kAhead].get()) + offset);
    // A tween that writes nothing through a pointer (a delay, a callback) leaves no hint.
    if (const auto* written = static_cast<const char*>(playbacks[index + kAhead]->written))
        for (const int offset : {0, 16})
            __builtin_prefetch(written + offset, 1);
}

} // namespace

TweenRunner::TweenRunner() {
    FrameLoop::On(Phase::Tweens).Connect(*this, &TweenRunner::Step);
}

void TweenRunner::Step() {
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    bool anyIsOver = false;
    // By index, since a tween may add others.
    for (std::size_t index = 0, count = _playbacks.size(); index < count; ++index) {
        PrefetchAfter(index, _playbacks);
        TweenPlayback& playback = *_playbacks[index];
        if (!playback.isPaused && !playback.isInSequence)
            playback.Advance(playback.isUnscaled ? unscaled : scaled);
        anyIsOver = anyIsOver || !playback.IsActive();
    }
    if (anyIsOver)
        std::erase_if(_playbacks, [](const auto& playback) { return !playback->IsActive(); });
}

} // namespace Engine
