// The clinic, the first stage of a repair scene: its two cameras, its bubble slots and the patient's figure, all found
// among its children. It is found in the repair registry.
#pragma once

#include "engine/core/Reflect.h"
#include "engine/scene/Component.h"
#include "framework/Basics.h"

namespace Orvane {

class BubbleSlotGroup;

namespace Framework {
class SpriteGroupKit;
} // namespace Framework

class ClinicSystem : public Component {
public:
    /// Covers the screen, and leaves it covered with the stage deactivated.
    Routine Quit(float duration);

    Ref<Framework::SpriteGroupKit> characterGroup;
    Ref<BubbleSlotGroup> bubbleSlotGroup;

private:
    void OnWake() override;
    void OnDestroy() override;

    REFLECT(ClinicSystem, ());
};

} // namespace Orvane
