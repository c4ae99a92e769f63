// Finds a language that quotes in more than one way, such as “this” beside "that", which a reader sees as a slip.
#pragma once

#include "content/check/Findings.h"

#include <memory>
#include <span>

namespace Testing {

/// Every text of a language, in its lines and its tables, quotes with the marks that most of them use.
void CheckQuotes(std::span<const std::shared_ptr<Engine::Script::Project>> projects, Findings& findings);

} // namespace Testing
