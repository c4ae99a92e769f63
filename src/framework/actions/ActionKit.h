// Makes actions. None runs until it is started:
//     ActionKit::Delay(0.4f, [this] { Close(); })->Start(this);
#pragma once

#include "framework/actions/ISequence.h"

namespace Orvane::Kit::ActionKit {

ActionPtr Delay(float seconds, std::function<void()> callback);
ActionPtr DelayFrame(int frameCount, std::function<void()> onDelayFinish);
ActionPtr NextFrame(std::function<void()> callback);
ActionPtr Lerp(float a, float b, float duration, std::function<void(float)> onLerp,
               std::function<void()> onLerpFinish = {});
ActionPtr Callback(std::function<void()> callback);
ActionPtr Routine(std::function<Engine::Routine()> routineGetter);
ActionPtr Task(std::function<AsyncTask()> taskGetter);

SequencePtr Sequence();
std::shared_ptr<IParallel> Parallel();
/// A count of 0 or -1 repeats for ever.
std::shared_ptr<IRepeat> Repeat(int repeatCount = -1);

ActionPtr ToAction(Engine::Routine routine);
ActionPtr ToAction(AsyncTask task);
/// Pauses the tween until the action starts.
ActionPtr ToAction(Engine::Tween tween);

/// The identifier that the next action will get.
std::uint64_t& IDGenerator();

} // namespace Orvane::Kit::ActionKit
