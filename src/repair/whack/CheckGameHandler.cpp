/*
 * Compares the player's verdict with the rule's own. LoadRules and Handle supply the rule and the
 * product, in either order, and a button press reaches Judge, which reports the outcome to the
 * product.
 */
#include "repair/whack/CheckGameHandler.h"

#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"

namespace Orvane::FixSystem {

void CheckGameHandler::OnWake() {
    if (rightBtn)
        rightBtn->OnClicked().Connect(*this, [this] { Judge(true); });
    if (errorBtn)
        errorBtn->OnClicked().Connect(*this, [this] { Judge(false); });
}

void CheckGameHandler::LoadRules(const CheckRule& rule) {
    // A copy is kept, so the panel does not depend on the caller's rule.
    _curRule = rule;
    if (ruleText)
        ruleText->SetText(rule.GetRuleText());
}

void CheckGameHandler::Handle(PipelineProduct& product) {
    _curProduct = &product;
    if (!resultPart)
        return;
    resultPart->sprite = product.GetCheckData().sprite;
    resultPart->color = GetColorFromString(product.GetCheckData().colorName);
}

// The rule stays in force; only the product goes, so further presses do nothing until the next
// Handle.
void CheckGameHandler::Clear() {
    _curProduct = nullptr;
    if (resultPart)
        resultPart->sprite = nullptr;
}

void CheckGameHandler::Judge(bool obeys) {
    if (!_curProduct || !_curRule)
        return;
    // Correct means that verdict and rule agree: for a product that breaks the rule Match gives
    // false, and the "wrong" button's false equals it.
    const bool correct = obeys == _curRule->Match(_curProduct->GetCheckData());
    Log::Info(correct ? "判断正确" : "判断错误");
    Kit::PlaySfxIfAudio(correct ? "event:/Whack/judge_right" : "event:/Whack/judge_wrong");
    // The product's end comes back through the belt, which clears this panel.
    _curProduct->CheckPass(correct);
}

} // namespace Orvane::FixSystem
