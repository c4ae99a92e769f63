/*
 * Builds sequences by chained calls: each method makes an action, adds it and returns the sequence
 * it was called on. Nothing is run here; callbacks and getters are only handed to the new actions.
 * Nested groups are filled by a setting function before they are added.
 */
#include "framework/actions/ISequence.h"

#include "framework/actions/types/Callback.h"
#include "framework/actions/types/Condition.h"
#include "framework/actions/types/Delay.h"
#include "framework/actions/types/DelayFrame.h"
#include "framework/actions/types/Lerp.h"
#include "framework/actions/types/Parallel.h"
#include "framework/actions/types/Repeat.h"
#include "framework/actions/types/RoutineAction.h"
#include "framework/actions/types/Sequence.h"
#include "framework/actions/types/TaskAction.h"
#include "framework/actions/types/TweelAction.h"

namespace Orvane::Kit {

// The sequence must already be owned by a shared pointer, or shared_from_this throws; a
// constructor therefore cannot append this way. The cast is needed because the shared pointer is
// typed as IAction.
SequencePtr ISequence::Append(ActionPtr action) {
    Add(std::move(action));
    return std::static_pointer_cast<ISequence>(shared_from_this());
}

SequencePtr ISequence::Callback(std::function<void()> callback) {
    return Append(Kit::Callback::Allocate(std::move(callback)));
}

SequencePtr ISequence::Condition(std::function<bool()> condition) {
    return Append(Kit::Condition::Allocate(std::move(condition)));
}

SequencePtr ISequence::Routine(std::function<Engine::Routine()> routineGetter) {
    return Append(RoutineAction::Allocate(std::move(routineGetter)));
}

SequencePtr ISequence::Delay(float seconds, std::function<void()> onDelayFinish) {
    return Append(Kit::Delay::Allocate(seconds, std::move(onDelayFinish)));
}

// The factory is passed on uncalled, so the length need not be known while the sequence is being
// built.
SequencePtr ISequence::Delay(std::function<float()> delayTimeFactory, std::function<void()> onDelayFinish) {
    return Append(Kit::Delay::Allocate(std::move(delayTimeFactory), std::move(onDelayFinish)));
}

// Takes no callback; append a Callback after it to have something done once the frames have
// passed.
SequencePtr ISequence::DelayFrame(int frameCount) {
    return Append(Kit::DelayFrame::Allocate(frameCount, {}));
}

SequencePtr ISequence::Lerp(float a, float b, float duration, std::function<void(float)> onLerp,
                            std::function<void()> onLerpFinish) {
    return Append(Kit::Lerp::Allocate(a, b, duration, std::move(onLerp), std::move(onLerpFinish)));
}

SequencePtr ISequence::Lerp01(float duration, std::function<void(float)> onLerp, std::function<void()> onLerpFinish) {
    return Lerp(0, 1, duration, std::move(onLerp), std::move(onLerpFinish));
}

SequencePtr ISequence::Task(std::function<AsyncTask()> taskGetter) {
    return Append(TaskAction::Allocate(std::move(taskGetter)));
}

// Unlike ActionKit::ToAction there is no tween to pause yet, as only its getter is at hand.
SequencePtr ISequence::Tweel(std::function<Engine::Tween()> tweenGetter) {
    return Append(TweelAction::Allocate(std::move(tweenGetter)));
}

SequencePtr ISequence::Sequence(const Setting& setting) {
    return AppendFilled(Kit::Sequence::Allocate(), setting);
}

SequencePtr ISequence::Parallel(const Setting& setting) {
    return AppendFilled(Kit::Parallel::Allocate(), setting);
}

SequencePtr ISequence::Repeat(int repeatCount, const Setting& setting) {
    return AppendFilled(Kit::Repeat::Allocate(repeatCount), setting);
}

// Parallel and repeat groups come through here too, as they are sequences themselves. The setting
// has to run first, since the move leaves `nested` empty. What comes back is the outer sequence:
// in `Repeat(3, fill)->Delay(1, {})`, the delay follows the repeat and is not part of it.
SequencePtr ISequence::AppendFilled(SequencePtr nested, const Setting& setting) {
    setting(*nested);
    return Append(std::move(nested));
}

} // namespace Orvane::Kit
