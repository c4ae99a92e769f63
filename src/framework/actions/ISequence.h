// An action made of others. Each builder appends one action and gives the sequence back, so that calls chain:
//     ActionKit::Sequence()->Delay(0.5f)->Callback([this] { Light(); })->Start(this);
#pragma once

#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/actions/IAction.h"

#include <future>

namespace Orvane::Kit {

class ISequence;
using SequencePtr = std::shared_ptr<ISequence>;

/// Work that goes on by itself, perhaps on another thread. Take it from a promise: the last future of a `std::async`
/// would hold up the frame in which its action is stopped.
using AsyncTask = std::shared_future<void>;

class ISequence : public IAction {
public:
    /// Fills a nested sequence, parallel or repeat.
    using Setting = std::function<void(ISequence&)>;

    SequencePtr Append(ActionPtr action);

    SequencePtr Callback(std::function<void()> callback);
    SequencePtr Condition(std::function<bool()> condition);
    SequencePtr Routine(std::function<Engine::Routine()> routineGetter);
    SequencePtr Delay(float seconds, std::function<void()> onDelayFinish = {});
    SequencePtr Delay(std::function<float()> delayTimeFactory, std::function<void()> onDelayFinish = {});
    SequencePtr DelayFrame(int frameCount);
    SequencePtr NextFrame() { return DelayFrame(1); }
    SequencePtr Lerp(float a, float b, float duration, std::function<void(float)> onLerp,
                     std::function<void()> onLerpFinish = {});
    SequencePtr Lerp01(float duration, std::function<void(float)> onLerp, std::function<void()> onLerpFinish = {});
    SequencePtr Task(std::function<AsyncTask()> taskGetter);
    SequencePtr Tweel(std::function<Engine::Tween()> tweenGetter);
    SequencePtr Sequence(const Setting& setting);
    SequencePtr Parallel(const Setting& setting);
    /// For ever.
    SequencePtr Repeat(const Setting& setting) { return Repeat(-1, setting); }
    SequencePtr Repeat(int repeatCount, const Setting& setting);

protected:
    virtual void Add(ActionPtr action) = 0;

private:
    SequencePtr AppendFilled(SequencePtr nested, const Setting& setting);
};

class IParallel : public ISequence {};
class IRepeat : public ISequence {};

} // namespace Orvane::Kit
