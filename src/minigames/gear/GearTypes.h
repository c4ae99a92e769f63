#pragma once

namespace Orvane {

/// Lets content name the components of the gear train.
void RegisterGearTypes();

} // namespace Orvane
