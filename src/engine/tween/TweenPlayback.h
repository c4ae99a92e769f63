// A tween itself: its clock, loops and callbacks. What it changes is left to the derived class. The TweenRunner owns
// it; game code sees it only through a Tween.
#pragma once

#include "engine/core/Packed.h"
#include "engine/tween/Tween.h"

#include <limits>

namespace Engine {

class TweenPlayback {
public:
    static constexpr double kEndless = std::numeric_limits<double>::infinity();

    struct Hook {
        Lifetime owner;
        Tween::Callback callback;
        Tween::Place place;
    };

    /// Each is shared, so that a callback may replace itself while it runs.
    struct Hooks {
        std::shared_ptr<const Hook> started;
        std::shared_ptr<const Hook> updated;
        std::shared_ptr<const Hook> completed;
    };

    /// In packed memory, as one family, since the runner visits every playback each frame.
    template <std::derived_from<TweenPlayback> T, class... Arguments>
    static std::shared_ptr<T> Make(Arguments&&... arguments) {
        return std::allocate_shared<T>(Packed::Allocator<T, TweenPlayback>(), std::forward<Arguments>(arguments)...);
    }

    TweenPlayback(Lifetime owner, double length);
    TweenPlayback(const TweenPlayback&) = delete;
    TweenPlayback& operator=(const TweenPlayback&) = delete;
    virtual ~TweenPlayback() = default;

    Lifetime Owner() const { return _owner; }
    bool IsActive() const { return !_isOver && _owner.IsAlive(); }
    /// Seconds from the start of the delay to the end of the last loop.
    double Duration() const { return delay + LoopsDuration(); }

    void Advance(double seconds) {
        const double time = _time + seconds * timeScale;
        if (!ShowQuietStep(time))
            Seek(time);
    }
    /// Shows the state at that many seconds from the start of the delay.
    void Seek(double time);
    void Restart();
    void End();
    Hooks& EditHooks();

    double loops = 1;
    float delay = 0;
    float timeScale = 1;
    float overshoot = kDefaultOvershoot;
    Ease ease = Ease::OutQuad;
    Looping looping = Looping::Restart;
    bool isUnscaled = false;
    bool isPaused = false;
    bool isInSequence = false; ///< The sequence moves it, and keeps it after its end in case it is rewound.

protected:
    /// The place within a loop of a tween that has been rewound to before its start.
    static constexpr double kRewound = -1;

    /// Once, when the delay is over.
    virtual void Begin() {}
    /// `seconds` is the place within the loop; `progress` the eased fraction, plus the loops that count as done.
    virtual void Show(double seconds, double progress) = 0;
    /// Before the first Show of a new loop.
    virtual void LeaveLoop(bool /*ranBackwards*/) {}
    virtual void OnEnded() {}

    double Length() const { return _length; }
    void SetLength(double length) { _length = length; }

private:
    enum class Stretch : std::uint8_t { Before, Within, After };

    double LoopsDuration() const { return _length == 0 ? 0 : _length * loops; }
    bool RunsBackwards(double loop) const;
    void Start();
    void Notify(std::shared_ptr<const Hook> Hooks::* which) const;
    bool ShowQuietStep(double time);
    void ShowPlayed(double played);
    void ShowLoop(double loop, double seconds, double fraction);
    void ShowInLoop(double seconds, double fraction);
    template <class Action>
    void EndIfThrows(Action action);

    // Stepping many tweens is bound by memory, so what follows is packed, and callbacks are kept apart.
    Stretch _stretch = Stretch::Before;
    bool _hasStarted = false;
    bool _isOver = false;
    Lifetime _owner;
    double _length; // Of one loop.
    double _time = 0;
    double _loop = 0;
    std::unique_ptr<Hooks> _hooks;
};

} // namespace Engine
