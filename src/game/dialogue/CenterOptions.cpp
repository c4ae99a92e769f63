/*
 * Rebuilds the list of option buttons from a template for each new set, and switches its object
 * off when one is clicked.
 */
#include "game/dialogue/CenterOptions.h"

#include "framework/utility/CommonUtil.h"
#include "game/dialogue/BubbleOption.h"

namespace Orvane {

void CenterOptions::ShowOptions(std::span<const DialogOption> options) {
    // Checked first, so that a missing template leaves the previous buttons untouched.
    if (!choiceButtonTemplate)
        throw std::logic_error(Description() + " has no button template");
    Object().SetActive(true);
    Utility::CommonUtil::DestroyAllChildren(&Transform());
    for (const DialogOption& option : options) {
        if (option.IsAvailable())
            PutOptionOnButton(*choiceButtonTemplate->Instantiate(&Object()), option,
                              [self = Ref(this)] { self->HideOptions(); });
    }
}

} // namespace Orvane
