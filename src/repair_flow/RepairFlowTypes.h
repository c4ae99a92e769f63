// Lets content name the components of this floor.
#pragma once

namespace Orvane {

void RegisterRepairFlowTypes();

} // namespace Orvane
