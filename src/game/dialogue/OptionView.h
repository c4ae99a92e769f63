// Receives every option set of the dialogue, and shows it in the box for the view type of its first speaker.
#pragma once

#include "engine/script/Displays.h"
#include "framework/Basics.h"

namespace Orvane {

class CenterOptions;
class DefaultOptions;

class OptionView : public Engine::Script::OptionDisplay {
public:
    /// A set that has no box, or too many options for the bubbles, goes to the centre list.
    void RunOptions(const std::vector<Engine::Script::Option>& options,
                    std::function<void(int)> onOptionSelected) override;
    void HideOptions() const;

    Ref<DefaultOptions> defaultOptions;
    Ref<CenterOptions> centerOptions;

    REFLECT(OptionView, (), defaultOptions, centerOptions);
};

} // namespace Orvane
