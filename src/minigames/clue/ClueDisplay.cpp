/*
 * Keeps the clue it is given and fills whichever of the two texts is set; a null clue is stored
 * too, but leaves the texts untouched.
 */
#include "minigames/clue/ClueDisplay.h"

#include "engine/text/Text.h"
#include "repair/tape/Clue.h"

namespace Orvane {

void ClueDisplay::Setup(std::shared_ptr<Clue> clue) {
    _clueData = std::move(clue);
    if (!_clueData)
        return;
    if (categoryText)
        categoryText->SetText(ClueTexts::CategoryLine(_clueData->category));
    if (nameText)
        nameText->SetText(ClueTexts::NameLine(_clueData->LocaleClueName()));
}

} // namespace Orvane
