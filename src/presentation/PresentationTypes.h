// Lets content name the components of this floor.
#pragma once

namespace Orvane {

void RegisterPresentationTypes();

} // namespace Orvane
