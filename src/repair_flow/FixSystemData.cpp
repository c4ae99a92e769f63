/*
 * Restores the room by asking the state machine for the recorded state with its argument, like any
 * other switch.
 */
#include "repair_flow/FixSystemData.h"

#include "repair_flow/FixSystemCenter.h"

namespace Orvane::FixSystem {

Routine FixSystemData::Load() {
    co_await FixSystemCenter::StateMachine()->SwitchState(curState, args);
}

} // namespace Orvane::FixSystem
