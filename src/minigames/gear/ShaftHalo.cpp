/*
 * After each frame the halo is switched off on a shaft with a gear; on a bare one its alpha is 1
 * while the pressed gear targets this shaft, else waitingAlpha.
 */
#include "minigames/gear/ShaftHalo.h"

#include "engine/render/SpriteRenderer.h"
#include "minigames/gear/Gear.h"
#include "minigames/gear/GearSystem.h"
#include "minigames/gear/Shaft.h"

namespace Orvane {

void ShaftHalo::OnAfterFrame() {
    halo->SetEnabled(!shaft->HasChildGear());
    if (!halo->IsEnabled())
        return;
    const Ref<GearSystem> system = Shaft::GetGearSystem();
    const Ref<Gear> held = system ? system->PressedGear() : nullptr;
    halo->color.a = held && held->targetShaft == shaft ? 1 : waitingAlpha;
}

} // namespace Orvane
