// Finds, without showing them, what would go wrong with a project's lines: speakers, glyphs and translations.
#pragma once

#include "content/check/Findings.h"

namespace Testing {

/// Every line's speaker and overrides are known, the font can show it, and each language translates it with the same
/// placeholders.
void CheckLines(const Engine::Script::Project& project, Findings& findings);

} // namespace Testing
