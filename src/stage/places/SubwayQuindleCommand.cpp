/*
 * Switches the subway to the view that a word names, or plays the arrival, and lasts until that is
 * done.
 */
#include "stage/places/SubwayQuindleCommand.h"

#include "stage/CommandChecks.h"
#include "stage/places/SubwayCenter.h"

namespace Orvane::SubwayQuindleCommand {

Routine SwitchOutsideTo(std::string targetStateStr) {
    const auto state = ParseEnumArgument<OutSideState>(targetStateStr, targetStateStr + "不在OutSideState枚举中");
    // The machine outlives its scene, so its pointer cannot tell whether a subway is on stage; the
    // manager can.
    if (state && ManagerOnStage<SubwayCenter>())
        co_await SubwayCenter::StateMachine()->SwitchState(*state, "");
}

Routine ArriveAtStation() {
    if (const Ref<SubwayCenter> subway = ManagerOnStage<SubwayCenter>())
        co_await subway->ArriveAtStation();
}

} // namespace Orvane::SubwayQuindleCommand
