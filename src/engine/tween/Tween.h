// A handle to a change over time, made by the functions of Tweens.h. The application owns the tween itself, which
// plays without anyone keeping the handle. Once it has completed, been killed or lost its owner, every call on the
// handle does nothing. A routine waits for that moment with `co_await tween`.
#pragma once

#include "engine/core/Lifetime.h"
#include "engine/routine/Wait.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>

namespace Engine {

class TweenPlayback;

enum class Looping : std::uint8_t {
    Restart,     ///< Every loop runs from the start value again.
    PingPong,    ///< There and back; each way counts as one loop.
    Incremental, ///< Every loop goes on from where the last one ended.
};

class Tween {
public:
    using Callback = std::function<void()>;
    using Place = std::source_location;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenPlayback> playback) : _playback(std::move(playback)) {}

    /// Settings; each gives the handle back, so that they chain. The default is one loop, eased out-quad, no delay.
    Tween WithEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    Tween WithDelay(float seconds) const; ///< Before the first loop only.
    Tween Loop(int count, Looping looping = Looping::Restart) const;
    Tween LoopForever(Looping looping = Looping::Restart) const;
    Tween InUnscaledTime() const; ///< Goes on while the game is paused.
    Tween SetTimeScale(float scale) const;

    /// One callback of each kind, which is skipped if its own `owner` is gone by then. A tween starts after its
    /// delay, just before it reads its start value; one that is killed does not complete.
    Tween WhenStarted(const Tracked& owner, Callback callback, Place place = Place::current()) const;
    Tween WhenUpdated(const Tracked& owner, Callback callback, Place place = Place::current()) const;
    Tween WhenCompleted(const Tracked& owner, Callback callback, Place place = Place::current()) const;

    void Pause() const;
    void Resume() const;
    void Restart() const;  ///< Plays from the beginning, delay included, with the start value it first read.
    void Complete() const; ///< Jumps to the end and calls back; an endless tween has no end and plays on.
    void Kill() const;     ///< Stops where it stands.

    bool IsActive() const;  ///< Not over yet.
    bool IsPlaying() const; ///< Active and not paused.

    /// Waits until it has completed, been killed or lost its owner.
    auto operator co_await() const {
        return Until([tween = *this] { return !tween.IsActive(); });
    }

protected:
    /// The tween itself, or nothing once it is over.
    std::shared_ptr<TweenPlayback> Active() const;

private:
    friend class TweenSequence;

    std::weak_ptr<TweenPlayback> _playback;
};

} // namespace Engine
