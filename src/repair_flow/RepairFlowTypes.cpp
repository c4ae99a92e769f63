/*
 * Registers FixSystemCenter with the engine's reflection, the one type added here.
 */
#include "repair_flow/RepairFlowTypes.h"

#include "engine/core/Reflection.h"
#include "repair_flow/FixSystemCenter.h"

namespace Orvane {

void RegisterRepairFlowTypes() {
    Engine::RegisterTypes<FixSystem::FixSystemCenter>();
}

} // namespace Orvane
