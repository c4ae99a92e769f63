/*
 * Forwards every call on a handle to its playback, provided that is still active. Active is the
 * one gate: it locks the weak pointer, and the shared pointer it returns keeps the playback alive
 * during the call. Settings return a copy of the handle even when the tween is over, so a chain
 * never breaks.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenPlayback.h"

#include <algorithm>

namespace Engine {
namespace {

// An empty callback gives a null hook, so passing one to a When function clears what was set
// before.
std::shared_ptr<const TweenPlayback::Hook> MakeHook(const Tracked& owner, Tween::Callback callback,
                                                    Tween::Place place) {
    return callback ? std::make_shared<const TweenPlayback::Hook>(owner.Life(), std::move(callback), place) : nullptr;
}

} // namespace

Tween Tween::WithEase(Ease ease, float overshoot) const {
    if (const auto playback = Active()) {
        playback->ease = ease;
        playback->overshoot = overshoot;
    }
    return *this;
}

Tween Tween::WithDelay(float seconds) const {
    if (const auto playback = Active())
        playback->delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::Loop(int count, Looping looping) const {
    if (const auto playback = Active()) {
        // A count of zero or less still plays one loop.
        playback->loops = std::max(1, count);
        playback->looping = looping;
    }
    return *this;
}

Tween Tween::LoopForever(Looping looping) const {
    if (const auto playback = Active()) {
        playback->loops = TweenPlayback::kEndless;
        playback->looping = looping;
    }
    return *this;
}

Tween Tween::InUnscaledTime() const {
    if (const auto playback = Active())
        playback->isUnscaled = true;
    return *this;
}

Tween Tween::SetTimeScale(float scale) const {
    // A negative scale counts as 0. IsPlaying looks only at the pause flag, so it stays true at a
    // scale of 0.
    if (const auto playback = Active())
        playback->timeScale = std::max(0.0f, scale);
    return *this;
}

Tween Tween::WhenStarted(const Tracked& owner, Callback callback, Place place) const {
    // Each kind has a single slot, so a second call replaces the first callback.
    if (const auto playback = Active())
        playback->EditHooks().started = MakeHook(owner, std::move(callback), place);
    return *this;
}

Tween Tween::WhenUpdated(const Tracked& owner, Callback callback, Place place) const {
    if (const auto playback = Active())
        playback->EditHooks().updated = MakeHook(owner, std::move(callback), place);
    return *this;
}

Tween Tween::WhenCompleted(const Tracked& owner, Callback callback, Place place) const {
    if (const auto playback = Active())
        playback->EditHooks().completed = MakeHook(owner, std::move(callback), place);
    return *this;
}

void Tween::Pause() const {
    // Only sets a flag: a paused tween is still active, and a routine that awaits it goes on
    // waiting.
    if (const auto playback = Active())
        playback->isPaused = true;
}

void Tween::Resume() const {
    if (const auto playback = Active())
        playback->isPaused = false;
}

void Tween::Restart() const {
    if (const auto playback = Active())
        playback->Restart();
}

void Tween::Complete() const {
    // Seeking to kEndless reaches the end of any finite tween, whatever its length. An endless one
    // is left alone, as there is no last moment to show.
    if (const auto playback = Active(); playback && playback->Duration() != TweenPlayback::kEndless)
        playback->Seek(TweenPlayback::kEndless);
}

void Tween::Kill() const {
    if (const auto playback = Active())
        playback->End();
}

bool Tween::IsActive() const {
    return Active() != nullptr;
}

bool Tween::IsPlaying() const {
    // Locked once, so that both checks look at the same playback.
    const auto playback = Active();
    return playback && !playback->isPaused;
}

// A sequence or another holder may keep a playback in memory after it has ended, so a successful
// lock is not enough and IsActive is asked too.
std::shared_ptr<TweenPlayback> Tween::Active() const {
    auto playback = _playback.lock();
    return playback && playback->IsActive() ? playback : nullptr;
}

} // namespace Engine
