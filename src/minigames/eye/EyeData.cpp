/*
 * Loading emits the record to its listeners and finishes without suspending.
 */
#include "minigames/eye/EyeData.h"

namespace Orvane {

Routine EyeData::Load() {
    LoadEvent.Emit(*this);
    co_return;
}

} // namespace Orvane
