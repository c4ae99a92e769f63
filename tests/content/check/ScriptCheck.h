// Finds, without running a project, the mistakes that its runner would log.
#pragma once

#include "content/check/AssetCheck.h"

namespace Testing {

/// Every command and function is registered and gets arguments that fit, every expression has the kind its place
/// needs, and every jump can lead somewhere.
void CheckScripts(const Engine::Script::Project& project, const Catalogue& catalogue, Findings& findings);

/// A "$global." variable outlives its chapter, so each project that declares it must give it the same kind.
void CheckGlobalKinds(std::span<const std::shared_ptr<Engine::Script::Project>> projects, Findings& findings);

} // namespace Testing
