/*
 * Assigns available options to a fixed row of bubbles sorted by index. Callers ask HasRoomFor
 * first, since ShowOptions does not fall back to another view.
 */
#include "game/dialogue/DefaultOptions.h"

#include "framework/events/EnumEventSystem.h"

#include <algorithm>

namespace Orvane {
namespace {

std::size_t CountAvailable(std::span<const DialogOption> options) {
    return static_cast<std::size_t>(std::ranges::count_if(options, &DialogOption::IsAvailable));
}

std::size_t FirstBubbleFor(std::span<const DialogOption> options) {
    return CountAvailable(options) > 1 ? 1 : 0;
}

} // namespace

bool DefaultOptions::HasRoomFor(std::span<const DialogOption> options) const {
    // Five bubbles hold one option in the first, or up to four from the second on (1 + 4 = 5).
    // Five options would need six.
    return FirstBubbleFor(options) + CountAvailable(options) <= _options.size();
}

void DefaultOptions::ShowOptions(std::span<const DialogOption> options) {
    HideOptions();
    for (std::size_t bubble = FirstBubbleFor(options); const DialogOption& option : options) {
        // Without enough room, at() throws after the earlier bubbles have already been shown.
        if (option.IsAvailable())
            _options.at(bubble++)->ShowOption(option, [self = Ref(this)] { self->HideOptions(); });
    }
}

void DefaultOptions::HideOptions() const {
    for (const Ref<BubbleOption>& bubble : _options)
        bubble->Hide();
}

void DefaultOptions::OnWake() {
    // Bubbles that start inactive must be found too.
    _options = Object().GetAllInChildren<BubbleOption>(Engine::Inactive::Include);
    std::ranges::sort(_options, {}, [](const Ref<BubbleOption>& bubble) { return bubble->optionIdx; });
    HideOptions();
    Framework::EnumEventSystem::Global().Register(DialogEventEnum::OptionSelected, this,
                                                  [this](const LineInfo&) { HideOptions(); });
}

} // namespace Orvane
