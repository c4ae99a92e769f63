// A handle to a tween that plays other tweens and callbacks, each at its own time. The sequence takes over the tweens
// given to it: they keep their ease, delay, loops and callbacks, but pause, complete and die with the sequence.
#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

class SequencePlayback;

class TweenSequence : public Tween {
public:
    using Tween::Tween;

    /// An empty or finished tween is skipped. Nothing appended after an endless tween is ever reached.
    TweenSequence Append(const Tween& tween) const;                ///< After everything so far.
    TweenSequence Join(const Tween& tween) const;                  ///< Together with whatever was appended last.
    TweenSequence Insert(float seconds, const Tween& tween) const; ///< At a time from the start.
    TweenSequence AppendWait(float seconds) const;
    /// These run only while the sequence's owner lives.
    TweenSequence AppendCall(Callback callback, Place place = Place::current()) const;
    TweenSequence InsertCall(float seconds, Callback callback, Place place = Place::current()) const;

private:
    std::shared_ptr<SequencePlayback> ActiveSequence() const;
};

} // namespace Engine
