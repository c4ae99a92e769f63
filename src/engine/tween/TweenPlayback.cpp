/*
 * Turns a running time into what a tween shows. Advance first tries ShowQuietStep, which handles a
 * step inside the current loop; otherwise Seek sorts the time into before, within or after the
 * loops, starts the tween when it first leaves the delay, shows it and calls back. Callbacks may
 * end or restart the tween, so its activity is tested again after them.
 */
#include "engine/tween/TweenPlayback.h"

#include "engine/core/Fault.h"

#include <cmath>

namespace Engine {

// The comparison also turns "not a number" into 0.
TweenPlayback::TweenPlayback(Lifetime owner, double length) : _owner(owner), _length(length > 0 ? length : 0) {}

// A setter that throws would throw again in every frame.
template <class Action>
void TweenPlayback::EndIfThrows(Action action) {
    if (IsActive() && !Contain("A tween failed", action))
        End();
}

void TweenPlayback::Seek(double time) {
    _time = time;
    const double played = time - delay;
    const Stretch stretch = played < 0 ? Stretch::Before : played < LoopsDuration() ? Stretch::Within : Stretch::After;
    // A tween that rests before or after its loops does nothing more, so it completes once per
    // arrival there and not in every frame.
    if (!IsActive() || (stretch == _stretch && stretch != Stretch::Within))
        return;
    _stretch = stretch;

    if (!_hasStarted)
        Start();
    EndIfThrows([&] { ShowPlayed(played); });
    if (IsActive())
        Notify(&Hooks::updated);
    // A callback may have killed, completed or restarted the tween.
    if (IsActive() && stretch == Stretch::After && _stretch == stretch) {
        if (!isInSequence)
            End();
        Notify(&Hooks::completed);
    }
}

void TweenPlayback::Restart() {
    // This shows the rewound state if the tween had left its delay. The clock then goes to 0, so
    // the delay runs in full again, but started is not called a second time.
    Seek(kRewound);
    _time = 0;
    isPaused = false;
}

void TweenPlayback::End() {
    if (!std::exchange(_isOver, true))
        OnEnded();
}

TweenPlayback::Hooks& TweenPlayback::EditHooks() {
    if (!_hooks)
        _hooks = std::make_unique<Hooks>();
    return *_hooks;
}

void TweenPlayback::Notify(std::shared_ptr<const Hook> Hooks::* which) const {
    const std::shared_ptr<const Hook> hook = _hooks ? (*_hooks).*which : nullptr;
    if (hook && hook->owner.IsAlive())
        Contain("A tween's callback failed", hook->callback, hook->place);
}

bool TweenPlayback::RunsBackwards(double loop) const {
    return looping == Looping::PingPong && static_cast<std::int64_t>(loop) % 2 != 0;
}

void TweenPlayback::Start() {
    _hasStarted = true;
    Notify(&Hooks::started);
    EndIfThrows([&] { Begin(); });
}

// Nearly every step stays within its loop and has nobody to call back. False if this one does not.
bool TweenPlayback::ShowQuietStep(double time) {
    // With a delay of 0.5, a length of 2 and loop 1, time 3 gives 0.5 seconds.
    const double seconds = time - delay - _loop * _length;
    if (_stretch != Stretch::Within || _hooks || !(seconds >= 0 && seconds < _length && _loop < loops))
        return false;
    _time = time;
    EndIfThrows([&] { ShowInLoop(seconds, seconds / _length); });
    return true;
}

void TweenPlayback::ShowPlayed(double played) {
    if (_stretch == Stretch::Before) {
        _loop = 0;
        Show(kRewound, 0);
    } else if (_stretch == Stretch::After) {
        // Endless loops of no length have no last index, and RunsBackwards could not cast infinity
        // to an integer.
        ShowLoop(_length == 0 && loops == kEndless ? 0 : loops - 1, _length, 1);
    } else {
        const double loopsDone = played / _length;
        const auto loop = static_cast<double>(static_cast<std::int64_t>(loopsDone));
        // Length 2 with 5 seconds played gives 2.5 loops done: loop 2, 1 second in, fraction 0.5.
        // Loop 0 skips the product, since 0 times an infinite length is not a number.
        ShowLoop(loop, loop == 0 ? played : played - loop * _length, loopsDone - loop);
    }
}

void TweenPlayback::ShowLoop(double loop, double seconds, double fraction) {
    if (loop != _loop)
        LeaveLoop(RunsBackwards(std::exchange(_loop, loop)));
    ShowInLoop(seconds, fraction);
}

void TweenPlayback::ShowInLoop(double seconds, double fraction) {
    // Mirroring comes before easing, so the way back retraces the same curve.
    if (RunsBackwards(_loop)) {
        seconds = _length - seconds;
        fraction = 1 - fraction;
    }
    const double eased = Eased(ease, static_cast<float>(fraction), overshoot);
    Show(seconds, looping == Looping::Incremental ? _loop + eased : eased);
}

} // namespace Engine
