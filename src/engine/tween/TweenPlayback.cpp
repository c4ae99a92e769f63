#include "engine/tween/TweenPlayback.h"

#include "engine/core/Fault.h"

#include <cmath>

namespace Engine {
namespace {

void Notify(const std::shared_ptr<const TweenPlayback::Hook>& hook) {
    if (!hook || !hook->owner.IsAlive())
        return;
    const std::shared_ptr<const TweenPlayback::Hook> running =
        hook; // NOLINT(performance-unnecessary-copy-initialization)
    Contain("A tween's callback failed", running->callback, running->place);
}

} // namespace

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
    if (!IsActive() || (stretch == _stretch && stretch != Stretch::Within))
        return;
    _stretch = stretch;

    if (!_hasStarted)
        Start();
    EndIfThrows([&] { ShowPlayed(played); });
    if (IsActive())
        Notify(updated);
    // A callback may have killed, completed or restarted the tween.
    if (IsActive() && stretch == Stretch::After && _stretch == stretch) {
        if (!isInSequence)
            End();
        Notify(completed);
    }
}

void TweenPlayback::Restart() {
    Seek(kRewound);
    _time = 0;
    isPaused = false;
}

void TweenPlayback::End() {
    if (!std::exchange(_isOver, true))
        OnEnded();
}

bool TweenPlayback::RunsBackwards(double loop) const {
    return looping == Looping::PingPong && static_cast<std::int64_t>(loop) % 2 != 0;
}

void TweenPlayback::Start() {
    _hasStarted = true;
    Notify(started);
    EndIfThrows([&] { Begin(); });
}

void TweenPlayback::ShowPlayed(double played) {
    if (_stretch == Stretch::Before) {
        _loop = 0;
        Show(kRewound, 0);
    } else if (_stretch == Stretch::After) {
        ShowLoop(_length == 0 && loops == kEndless ? 0 : loops - 1, _length, 1);
    } else {
        const double loopsDone = played / _length;
        const auto loop = static_cast<double>(static_cast<std::int64_t>(loopsDone));
        ShowLoop(loop, loop == 0 ? played : played - loop * _length, loopsDone - loop);
    }
}

void TweenPlayback::ShowLoop(double loop, double seconds, double fraction) {
    if (loop != _loop)
        LeaveLoop(RunsBackwards(std::exchange(_loop, loop)));
    if (RunsBackwards(loop)) {
        seconds = _length - seconds;
        fraction = 1 - fraction;
    }
    const double eased = Eased(ease, static_cast<float>(fraction), overshoot);
    Show(seconds, looping == Looping::Incremental ? loop + eased : eased);
}

} // namespace Engine
