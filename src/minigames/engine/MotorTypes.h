#pragma once

namespace Orvane {

/// Lets content name the components of the patient's engine.
void RegisterMotorTypes();

} // namespace Orvane
