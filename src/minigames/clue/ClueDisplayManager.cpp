/*
 * Puts the strip at its start position, writes its texts and tweens it to the mirrored position on
 * the other side. OnStart has to measure the strip first, because both the slide and the reset
 * work from `punchTapeStartPosX`.
 */
#include "minigames/clue/ClueDisplayManager.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiRect.h"

namespace Orvane {

void ClueDisplayManager::InitializeClueDisplay(const std::string& clueName, const std::string& category,
                                               std::function<void()> onComplete) {
    punchTapeCurrentPos->SetAnchoredX(punchTapeStartPosX);
    SetTexts(clueName, category);
    // A strip 800 wide starts at 400 and ends at -400, slowing down towards the end.
    const Engine::Tween slide = Engine::Tweens::To(*punchTapeCurrentPos, &Engine::UiRect::AnchoredX,
                                                   &Engine::UiRect::SetAnchoredX, -punchTapeStartPosX, 2)
                                    .WithEase(Engine::Ease::OutQuad);
    if (onComplete)
        slide.WhenCompleted(*this, std::move(onComplete));
}

void ClueDisplayManager::ResetClueDisplay() {
    punchTapeCurrentPos->SetAnchoredX(punchTapeStartPosX);
    // Empty texts, so that no earlier clue is on the strip before the next slide.
    SetTexts("", "");
}

void ClueDisplayManager::OnStart() {
    punchTapeStartPosX = punchTapeCurrentPos->Size().x / 2;
    ResetClueDisplay();
}

void ClueDisplayManager::SetTexts(const std::string& name, const std::string& category) const {
    if (nameText)
        nameText->SetText(name);
    if (categoryText)
        categoryText->SetText(category);
}

} // namespace Orvane
