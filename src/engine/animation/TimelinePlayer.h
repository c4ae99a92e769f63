// Plays a shared Timeline on its own object and those around it, in scaled time. Each signal goes to the methods that
// the scene wires to its name, and then to every TimelineReceiver on the player's object.
#pragma once

#include "engine/animation/BoundClip.h"
#include "engine/animation/Timeline.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <map>

namespace Engine {

class TimelinePlayer;

class TimelineReceiver {
public:
    virtual void OnSignal(TimelinePlayer& origin, const TimelineSignal& signal) = 0;

protected:
    ~TimelineReceiver() = default;
};

class TimelinePlayer : public Component {
public:
    /// By signal name.
    struct Reactions : std::map<std::string, Signal<>> {
        Reactions() = default;
        Reactions(const Reactions&) = delete;
        Reactions& operator=(const Reactions&) = delete;
    };

    /// From the current time, which is 0 after a stop. Does nothing without a timeline, or while disabled or inactive.
    void Play();
    /// When a signal's listener calls this, the timeline rests exactly at that signal.
    void Pause();
    void Resume();
    /// Leaves the scene as it is, puts the time back to 0 and, unless it had stopped already, emits `stopped`.
    void Stop();

    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }
    float Duration() const { return timeline ? timeline->clip.length : 0; }

    float CurrentTime() const { return _time; }
    /// Sends none of the signals that it skips, and shows nothing until the next step or Evaluate.
    void SetTime(float seconds);
    /// Shows the state at the current time.
    void Evaluate();

    std::shared_ptr<Timeline> timeline;
    bool playOnStart = false;
    Reactions reactions;
    Signal<> stopped; ///< At its end, by Stop, or because the player was disabled.

private:
    enum class State : std::uint8_t { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void Step();
    bool PlayUpTo(float time);
    void Send(const TimelineSignal& signal);

    State _state = State::Stopped;
    float _time = 0;
    std::size_t _nextSignal = 0;
    std::uint32_t _jumps = 0; // How often the time was set, by which a step notices that a listener did so.
    std::shared_ptr<const BoundClip> _clip;
    Connection _stepping;

    REFLECT(TimelinePlayer, (), timeline, playOnStart, reactions, stopped, Play, Pause, Resume, Stop);
};

} // namespace Engine
