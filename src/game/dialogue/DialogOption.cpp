/*
 * Wraps script options for display and carries the choice back by option id. An unavailable option
 * is logged and goes no further.
 */
#include "game/dialogue/DialogOption.h"

#include "framework/events/EnumEventSystem.h"
#include "game/dialogue/QuindleUtil.h"

namespace Orvane {

std::vector<DialogOption> DialogOption::GeneOptions(const std::vector<Engine::Script::Option>& options,
                                                    const Callback& onOptionSelected) {
    std::vector<DialogOption> wrapped;
    wrapped.reserve(options.size());
    for (const Engine::Script::Option& option : options)
        wrapped.emplace_back(option, onOptionSelected);
    return wrapped;
}

Kit::CharacterVo DialogOption::Character() const {
    return Utility::QuindleUtil::GetCharacterVo(_option.line);
}

void DialogOption::Select() const {
    if (!IsAvailable()) {
        Engine::Log::Info(Line() + " 不可用");
        return;
    }
    // The event goes first: the history panel is filled from it, and a line started by the
    // callback would otherwise be recorded ahead of the choice.
    Framework::EnumEventSystem::Global().Send(DialogEventEnum::OptionSelected, TransToLine());
    _onOptionSelected(_option.id);
}

LineInfo DialogOption::TransToLine() const {
    return {.lineId = _option.line.id, .lineText = Line(), .character = Character(), .isOption = true};
}

} // namespace Orvane
