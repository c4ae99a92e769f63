/*
 * Ties the dropdown's rows to the eye manager's target list by position: row n names target n, so
 * both directions convert through an index into Targets(). A pick goes out through SetTarget, and
 * focusChanged brings the focused target back as a row. The handlers are connected only after both
 * references are checked, so they use them without testing again.
 */
#include "minigames/eye/EyeTargetDropdown.h"

#include "engine/controls/Dropdown.h"
#include "engine/core/Service.h"
#include "engine/locale/Localization.h"
#include "minigames/eye/EyeSystem.h"
#include "minigames/eye/EyeTarget.h"

#include <algorithm>

namespace Orvane {

void EyeTargetDropdown::OnStart() {
    _dropdown = Object().Get<Engine::Dropdown>();
    if (!_dropdown) {
        Log::Error("No dropdown component on " + Object().Name());
        return;
    }
    if (!eyeManager) {
        Log::Error("EyeManager reference not set in the inspector.");
        return;
    }
    ListTargets();
    _dropdown->SetValue(0); // Shows the first; only the player's pick focuses.
    _dropdown->picked.Connect(*this, [this](int index) { OnPicked(index); });
    eyeManager->focusChanged.Connect(*this, [this](const Ref<EyeTarget>& target) { ShowFocused(target); });
    Engine::Service<Engine::Localization>().localeChanged.Connect(*this, [this](const Engine::Locale&) {
        ListTargets();
        _dropdown->SetValue(_dropdown->Value()); // Shows the same choice in the new words.
    });
}

void EyeTargetDropdown::ListTargets() {
    _dropdown->options.clear();
    for (const Ref<EyeTarget>& target : eyeManager->Targets())
        _dropdown->options.push_back(target->DisplayName());
}

void EyeTargetDropdown::ShowFocused(const Ref<EyeTarget>& target) {
    const auto& targets = eyeManager->Targets();
    const auto found = std::ranges::find(targets, target);
    // A target missing from the list leaves the shown row alone; the third entry gives row 2.
    if (found != targets.end())
        _dropdown->SetValue(static_cast<int>(found - targets.begin()));
}

void EyeTargetDropdown::OnPicked(int index) {
    const auto& targets = eyeManager->Targets();
    // With three targets only 0 to 2 pass; any other index is dropped.
    if (index >= 0 && index < static_cast<int>(targets.size()))
        eyeManager->SetTarget(targets[index]);
}

} // namespace Orvane
