// Reads expressions and phrases. The project supplies the declared variables; any other is a Mistake.
#pragma once

#include "engine/script/Project.h"
#include "engine/script/compiler/Scanner.h"

namespace Engine::Script {

/// A number, a quoted text, true or false.
Value ParseConstant(Scanner& scanner);

std::string ParseDeclaredVariable(Scanner& scanner, const Project& project);

/// Reads as far as the expression goes, and leaves the rest of the line to the caller.
Expression ParseExpression(Scanner& scanner, const Project& project);

/// A text with expressions in braces.
Phrase ParsePhrase(std::string_view text, const Project& project);

} // namespace Engine::Script
