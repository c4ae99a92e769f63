/*
 * Moves a timeline's time on at each animation step while playing, shows the clip there and sends
 * the signals reached on the way. Step hands the new time to PlayUpTo, which halts at each due
 * signal, so that listeners find the scene as it is at that moment. They may pause, move, stop or
 * destroy the player, so SetTime counts its calls in _jumps, and PlayUpTo checks that count, the
 * state and its own existence before it goes on.
 */
#include "engine/animation/TimelinePlayer.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

namespace Engine {

void TimelinePlayer::Play() {
    if (!timeline || !IsEnabled() || !Object().IsActive())
        return;
    // After a pause this only goes on; after a stop it binds the clip anew and shows it at once.
    if (std::exchange(_state, State::Playing) == State::Stopped) {
        _clip = nullptr; // Its targets may have been replaced since the last time.
        Evaluate();
    }
}

void TimelinePlayer::Pause() {
    if (IsPlaying())
        _state = State::Paused;
}

void TimelinePlayer::Resume() {
    if (IsPaused())
        _state = State::Playing;
}

void TimelinePlayer::Stop() {
    SetTime(0);
    if (std::exchange(_state, State::Stopped) != State::Stopped)
        stopped.Emit();
}

void TimelinePlayer::SetTime(float seconds) {
    _time = std::clamp(seconds, 0.0f, Duration());
    ++_jumps;
    // A signal exactly at the new time is still to come: with signals at 0, 1, 1 and 2, SetTime(1)
    // skips one. The count serves as an index because they are sorted.
    const auto isSkipped = [this](const TimelineSignal& signal) { return signal.time < _time; };
    _nextSignal = timeline ? static_cast<std::size_t>(std::ranges::count_if(timeline->signals, isSkipped)) : 0;
}

void TimelinePlayer::Evaluate() {
    if (!timeline)
        return;
    // The aliasing pointer keeps the whole timeline alive while its clip is bound.
    if (!_clip || &_clip->Source() != &timeline->clip)
        _clip = std::make_shared<BoundClip>(std::shared_ptr<const Clip>(timeline, &timeline->clip), Object());
    const std::shared_ptr<const BoundClip> clip = _clip;
    clip->Show(_time);
}

void TimelinePlayer::OnEnable() {
    _stepping = FrameLoop::On(Phase::Animation).Connect(*this, &TimelinePlayer::Step);
}

void TimelinePlayer::OnStart() {
    if (playOnStart)
        Play();
}

void TimelinePlayer::OnDisable() {
    _stepping.Disconnect();
    Stop();
}

void TimelinePlayer::Step() {
    if (!IsPlaying())
        return;
    const float time = _time + Time::Delta();
    const float length = Duration();
    const TimelineEnd end = timeline ? timeline->end : TimelineEnd::Stop;
    if ((timeline && !PlayUpTo(std::min(time, length))) || time < length)
        return;
    if (end == TimelineEnd::Stop) {
        Stop();
    } else if (end == TimelineEnd::Loop && length > 0) {
        SetTime(0);
        // With a length of 2, a time of 2.3 has already played to 2 and now plays from 0 to 0.3.
        PlayUpTo(std::fmod(time, length));
    }
}

// False if game code paused, moved, stopped or destroyed the player on the way.
bool TimelinePlayer::PlayUpTo(float time) {
    const std::shared_ptr<const Timeline> playing = timeline;
    const auto goesOn = [self = Ref(this), jumps = _jumps] {
        return self && self->IsPlaying() && self->_jumps == jumps;
    };
    while (_nextSignal < playing->signals.size() && playing->signals[_nextSignal].time <= time) {
        const TimelineSignal& signal = playing->signals[_nextSignal];
        _time = signal.time;
        Evaluate();
        if (!goesOn())
            return false;
        // Counted before it is sent, so that a resumed player does not repeat it and a listener's
        // SetTime keeps its own index.
        ++_nextSignal;
        Send(signal);
        if (!goesOn())
            return false;
    }
    _time = time;
    Evaluate();
    return goesOn();
}

void TimelinePlayer::Send(const TimelineSignal& signal) {
    // A reaction may destroy the player, so the receivers are gathered before it runs and self is
    // tested before each call.
    const Ref<TimelinePlayer> self(this);
    const std::vector<Ref<TimelineReceiver>> receivers = Object().GetAll<TimelineReceiver>();
    if (const auto reaction = reactions.find(signal.name); reaction != reactions.end())
        reaction->second.Emit();
    for (const Ref<TimelineReceiver>& receiver : receivers)
        if (self && receiver)
            Contain("The receiver of a timeline signal failed", [&] { receiver->OnSignal(*self, signal); });
}

} // namespace Engine
