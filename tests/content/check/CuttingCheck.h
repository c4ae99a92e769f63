// What a cut needs of its view, which would otherwise go wrong only when a player reaches it.
#pragma once

#include "content/check/AssetCheck.h"

namespace Testing {

/// Every cutting view has its six cameras, none of which would raise the drill's panel from the origin, and an entrance
/// panel that carries a drill.
void CheckCutting(const Catalogue& catalogue, Findings& findings);

} // namespace Testing
