#pragma once

namespace Orvane {

void RegisterStageTypes();

} // namespace Orvane
