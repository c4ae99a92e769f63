// The fixed option bubbles below this object. The first is for a choice of one; the others take a larger set in order.
#pragma once

#include "game/dialogue/BubbleOption.h"

#include <span>

namespace Orvane {

class DefaultOptions : public Component {
public:
    bool HasRoomFor(std::span<const DialogOption> options) const;
    /// Shows those that are available. There must be room for them.
    void ShowOptions(std::span<const DialogOption> options);
    void HideOptions() const;

private:
    void OnWake() override;

    std::vector<Ref<BubbleOption>> _options;
};

} // namespace Orvane
