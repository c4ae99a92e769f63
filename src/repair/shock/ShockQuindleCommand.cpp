/*
 * Turns dialogue commands into calls on the scene's ShockSystem, looked up afresh through
 * SystemDic by every command. The picture commands also need the SpriteFlashSystem on the
 * defibrillator's own object. Commands that return a Routine await the work they start, while the
 * void ones return at once.
 */
#include "repair/shock/ShockQuindleCommand.h"

#include "game/RepairRegistry.h"
#include "repair/flash/SpriteFlashSystem.h"
#include "repair/shock/ShockSystem.h"

namespace Orvane::FixSystem::OpenQuindleCommand {
namespace {

constexpr float kFlashbackFade = 0.2f;

Ref<ShockSystem> Shock() {
    return SystemDic().Get<ShockSystem>();
}

Ref<SpriteFlashSystem> Stills() {
    const auto shock = Shock();
    return shock ? shock->Object().Get<SpriteFlashSystem>() : nullptr;
}

} // namespace

void PlayShockFlash() {
    if (const auto shock = Shock())
        shock->StartRoutine(shock->PlayFlashEffect());
}

// The path is taken by value so that the coroutine's frame keeps it after the caller's string is
// gone.
Routine PlayShockFlashback(std::string imagePath) {
    const auto stills = Stills();
    if (!stills)
        co_return;
    // The stills were found through the defibrillator, so this second lookup goes unchecked.
    const auto shock = Shock();
    shock->StartRoutine(shock->PlayFlashEffect());
    co_await stills->TriggerFlash(imagePath, kFlashbackFade);
}

Routine TriggerEnding(std::string imagePath, float duration) {
    if (const auto stills = Stills())
        co_await stills->TriggerEnding(imagePath, duration);
}

Routine StartShock() {
    if (const auto shock = Shock())
        co_await shock->StartShock();
}

Routine StopShock() {
    if (const auto shock = Shock())
        co_await shock->StopShock();
}

Routine AutoChargeAndRelease(float duration) {
    if (const auto shock = Shock())
        co_await shock->AutoChargeAndRelease(duration);
}

void StartShockAbnormal() {
    if (const auto shock = Shock())
        shock->SetAbnormalState(true);
}

void StopShockAbnormal() {
    if (const auto shock = Shock())
        shock->SetAbnormalState(false);
}

} // namespace Orvane::FixSystem::OpenQuindleCommand
