/*
 * Announces the option set on the event bus, wraps the options, and hands them to one of two
 * boxes. The first option's speaker decides for the whole set.
 */
#include "game/dialogue/OptionView.h"

#include "framework/events/EnumEventSystem.h"
#include "game/dialogue/CenterOptions.h"
#include "game/dialogue/DefaultOptions.h"

namespace Orvane {

void OptionView::RunOptions(const std::vector<Engine::Script::Option>& options,
                            std::function<void(int)> onOptionSelected) {
    Framework::EnumEventSystem::Global().Send(DialogEventEnum::OptionShow);
    const std::vector<DialogOption> wrapped = DialogOption::GeneOptions(options, onOptionSelected);
    // The set must hold at least one option, since at(0) throws on an empty one.
    const Kit::CharacterVo speaker = wrapped.at(0).Character();
    const bool wantsBubbles = speaker.dialogViewType == DialogViewType::Default;

    // This just logs; such a set still reaches the centre list below.
    if (!wantsBubbles && speaker.dialogViewType != DialogViewType::CenterOption)
        Log::Info("选项" + speaker.key + "没有找到选项框");
    if (wantsBubbles && defaultOptions->HasRoomFor(wrapped))
        defaultOptions->ShowOptions(wrapped);
    else
        centerOptions->ShowOptions(wrapped);
}

void OptionView::HideOptions() const {
    // Which box was used is not remembered, so both are hidden.
    defaultOptions->HideOptions();
    centerOptions->HideOptions();
}

} // namespace Orvane
