/*
 * Makes callbacks work once by swapping the stored function for null and calling the local copy.
 * The swap comes before the call, so a callback that re-enters its own step finds it spent.
 */
#include "game/dialogue/QuindleSteps.h"

#include "framework/Basics.h"

namespace Orvane {

// Each wrapper holds its own copy of the callback, and reports the option's id to it, not its
// position.
std::vector<QuindleOption> QuindleOption::GeneOptions(const std::vector<Engine::Script::Option>& options,
                                                      const Callback& onOptionSelected) {
    std::vector<QuindleOption> wrapped;
    wrapped.reserve(options.size());
    for (int position = 0; const Engine::Script::Option& option : options)
        wrapped.emplace_back(position++, option, onOptionSelected);
    return wrapped;
}

void QuindleOption::SelectOption() {
    // Tested before the exchange, so a refused option keeps its callback.
    if (!IsAvailable())
        Log::Warning("选项 " + Text() + " 不可用");
    else if (const Callback select = std::exchange(_onOptionSelected, nullptr))
        select(_dialogueOption.id);
    else
        Log::Warning("选项 " + Text() + " 已经执行过了");
}

QuindleContinueStep QuindleContinueStep::GeneContinueStep(std::function<void()> continuation) {
    QuindleContinueStep step;
    step._nextStep = std::move(continuation);
    return step;
}

void QuindleContinueStep::ContinueTalk() {
    if (const auto nextStep = std::exchange(_nextStep, nullptr))
        nextStep();
    else
        Log::Warning("对话已经继续，请勿重复触发");
}

} // namespace Orvane
