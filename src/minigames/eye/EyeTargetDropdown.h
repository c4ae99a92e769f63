// A dropdown of the eye's targets by name; picking one focuses it, and it shows whatever is focused, however that came
// about. The list is filled before the first frame, and its names again in each language that the player chooses.
#pragma once

#include "framework/Basics.h"

namespace Engine {
class Dropdown;
}

namespace Orvane {

class EyeSystem;
class EyeTarget;

class EyeTargetDropdown : public Component {
public:
    Ref<EyeSystem> eyeManager;

private:
    void OnStart() override;
    void OnPicked(int index);
    void ShowFocused(const Ref<EyeTarget>& target);
    /// One option a target, in list order.
    void ListTargets();

    Ref<Engine::Dropdown> _dropdown;

    REFLECT(EyeTargetDropdown, (), eyeManager);
};

} // namespace Orvane
