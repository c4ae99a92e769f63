/*
 * Switches the claw on for a stretch of the story and tells whether its target hangs from it. Both
 * commands look the machine up through Machine, and finding none ends the first and makes the
 * second false.
 */
#include "repair/claw/ClawQuindleCommand.h"

#include "engine/scene/Scenes.h"
#include "repair/claw/ClawMachineController.h"

namespace Orvane::ClawQuindleCommand {
namespace {

Ref<ClawMachineController> Machine() {
    const auto claw = Engine::Scenes::Get<ClawMachineController>();
    if (!claw)
        Log::Warning("The command is skipped: no loaded scene has a ClawMachineController");
    return claw;
}

bool Holds(const ClawMachineController& claw) {
    return claw.target && claw.target->Parent() == &claw.Object();
}

} // namespace

Routine PlayClaw(float seconds) {
    const Ref<ClawMachineController> claw = Machine();
    if (!claw)
        co_return;
    // The press that finished the line before must not drop the claw as well.
    co_await NextFrame();
    claw->SetEnabled(true);
    // Running out of time does not cut off a grab under way. The claw is tested each round because
    // it may vanish during a wait.
    for (float left = seconds; claw && (claw->IsBusy() || (left > 0 && !Holds(*claw))); left -= Time::Delta())
        co_await NextFrame();
    if (claw)
        claw->SetEnabled(false);
}

bool ClawHoldsPrize() {
    const Ref<ClawMachineController> claw = Machine();
    return claw && Holds(*claw);
}

} // namespace Orvane::ClawQuindleCommand
