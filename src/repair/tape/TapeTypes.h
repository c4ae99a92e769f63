// Makes this folder's components known to scene files.
#pragma once

namespace Orvane {

void RegisterTapeTypes();

} // namespace Orvane
