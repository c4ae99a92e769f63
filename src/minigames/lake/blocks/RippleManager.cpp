/*
 * Sums the lift of the live ripples that have reached a point; expired ones are skipped there too,
 * so a late CleanupRipples changes nothing in the result.
 */
#include "minigames/lake/blocks/RippleManager.h"

#include "engine/core/Time.h"
#include "minigames/lake/LakeLook.h"

namespace Orvane::LakeBlocks {
void RippleManager::AddRipple(Vec3 position) {
    // The strength is copied in, so a later change of rippleStrength leaves this ripple alone.
    ripples.push_back({position, LakeLook::Now(), rippleStrength});
}

void RippleManager::CleanupRipples() {
    const float now = LakeLook::Now();
    std::erase_if(ripples, [&](const Ripple& ripple) { return now - ripple.startTime > rippleDuration; });
}

RippleResult RippleManager::GetRippleEffect(Vec3 position, float currentTime) const {
    RippleResult result;
    for (const Ripple& ripple : ripples) {
        const float age = currentTime - ripple.startTime;
        if (age > rippleDuration)
            continue;
        const float distance = glm::distance(ripple.position, position);
        if (distance > age * rippleSpreadSpeed || distance > rippleMaxRadius)
            continue;
        // At strength 2 the centre gives 2 at age 0 and 1 at half the duration.
        const float value = ripple.strength * std::exp(-rippleSharpness * distance) * (1 - age / rippleDuration);
        result.height += value;
        result.brightness += value;
    }
    return result;
}

} // namespace Orvane::LakeBlocks
