// A dropdown of the eye's targets by name; picking one focuses it. The list is filled once, before the first frame.
#pragma once

#include "framework/Basics.h"

namespace Engine {
class Dropdown;
}

namespace Orvane {

class EyeSystem;

class EyeTargetDropdown : public Component {
public:
    Ref<EyeSystem> eyeManager;

private:
    void OnStart() override;
    void OnPicked(int index);

    Ref<Engine::Dropdown> _dropdown;

    REFLECT(EyeTargetDropdown, (), eyeManager);
};

} // namespace Orvane
