#pragma once

namespace Orvane {

/// The life cycle's managers, and the storage.
void RegisterLoopTypes();

} // namespace Orvane
