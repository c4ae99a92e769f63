#pragma once

namespace Orvane {

/// Makes the components of this folder known to scene files.
void RegisterEffectTypes();

} // namespace Orvane
