/*
 * Builds up a sequence through its handle. The public methods look up the active SequencePlayback,
 * hand it a tween, a wait or a call as one more playback, and return a copy of the handle for
 * chaining; without an active sequence they change nothing. Waits and calls are both Intervals,
 * which differ only in length and callback.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/tween/SequencePlayback.h"

namespace Engine {
namespace {

// A member that only takes time, and then calls back if there is anything to call.
class Interval final : public TweenPlayback {
public:
    using TweenPlayback::TweenPlayback;

private:
    void Show(double /*seconds*/, double /*progress*/) override {}
};

std::shared_ptr<TweenPlayback> MakeCall(Lifetime owner, Tween::Callback callback, Tween::Place place) {
    // With a length of 0 it is past its end as soon as its time is reached, so completed is called
    // on that first step.
    auto call = TweenPlayback::Make<Interval>(owner, 0);
    call->EditHooks().completed = std::make_shared<const TweenPlayback::Hook>(owner, std::move(callback), place);
    return call;
}

} // namespace

TweenSequence TweenSequence::Append(const Tween& tween) const {
    if (const auto sequence = ActiveSequence())
        sequence->Append(tween.Active());
    return *this;
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
    if (const auto sequence = ActiveSequence())
        sequence->Join(tween.Active());
    return *this;
}

TweenSequence TweenSequence::Insert(float seconds, const Tween& tween) const {
    // A negative time, or one that is not a number, becomes 0.
    if (const auto sequence = ActiveSequence())
        sequence->Insert(std::max(0.0f, seconds), tween.Active());
    return *this;
}

TweenSequence TweenSequence::AppendWait(float seconds) const {
    if (const auto sequence = ActiveSequence())
        sequence->Append(TweenPlayback::Make<Interval>(sequence->Owner(), seconds));
    return *this;
}

TweenSequence TweenSequence::AppendCall(Callback callback, Place place) const {
    if (const auto sequence = ActiveSequence())
        sequence->Append(MakeCall(sequence->Owner(), std::move(callback), place));
    return *this;
}

TweenSequence TweenSequence::InsertCall(float seconds, Callback callback, Place place) const {
    if (const auto sequence = ActiveSequence())
        sequence->Insert(std::max(0.0f, seconds), MakeCall(sequence->Owner(), std::move(callback), place));
    return *this;
}

std::shared_ptr<SequencePlayback> TweenSequence::ActiveSequence() const {
    // The cast gives null for a null or for another kind of playback, and the callers test for it.
    return std::dynamic_pointer_cast<SequencePlayback>(Active());
}

} // namespace Engine
