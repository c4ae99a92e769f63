// Finds, without running a project, the mistakes that its runner would log.
#pragma once

#include "content/check/AssetCheck.h"

namespace Testing {

/// Every command and function is registered and gets arguments that fit, every expression has the kind its place
/// needs, and every jump can lead somewhere.
void CheckScripts(const Engine::Script::Project& project, const Catalogue& catalogue, Findings& findings);

} // namespace Testing
