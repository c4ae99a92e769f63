#pragma once

namespace Orvane {

void RegisterRepairFlowTypes();

} // namespace Orvane
