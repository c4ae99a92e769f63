// How a part of a module is put in or taken out.
#pragma once

#include "framework/Basics.h"

namespace Orvane {

/// Goes by what the scene shows: a part whose parent is hidden counts as out already. True if it was switched.
inline bool SetPartShown(Ref<SceneObject> part, bool shown) {
    if (!part || part->IsActive() == shown)
        return false;
    part->SetActive(shown);
    return true;
}

} // namespace Orvane
