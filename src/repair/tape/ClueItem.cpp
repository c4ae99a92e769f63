/*
 * Keeps a shared clue and lets it fill the item: Setup calls the clue's Display, which calls back
 * into ShowTexts and, for a used tape, ShowUsed.
 */
#include "repair/tape/ClueItem.h"

#include "engine/core/Format.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "repair/tape/Clue.h"

namespace Orvane {
namespace {

constexpr Color kUsedGrey{0.5f, 0.5f, 0.5f, 1};

} // namespace

void ClueItem::Setup(std::shared_ptr<Clue> clue) {
    _clueData = std::move(clue);
    // The item's own flag and the tape's flag each suffice; if both are set, ShowUsed merely sets
    // the same values twice.
    if (used)
        ShowUsed();
    if (_clueData)
        _clueData->Display(this);
}

void ClueItem::ShowUsed() {
    if (clueImageUI)
        clueImageUI->color = kUsedGrey;
    if (stateText)
        stateText->SetActive(true);
}

void ClueItem::ShowTexts(const std::string& category, const std::string& name) {
    if (categoryText)
        categoryText->SetText(category);
    if (nameText)
        nameText->SetText(Engine::Format(nameFormat, name));
}

} // namespace Orvane
