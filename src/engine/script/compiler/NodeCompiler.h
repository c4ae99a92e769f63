// Compiles the body of one node into steps, and files the node's lines in the project. The project already knows every
// node's name and every variable.
#pragma once

#include "engine/script/compiler/Outline.h"

namespace Engine::Script {

std::vector<Step> CompileNode(const Entry& node, Project& project, ErrorList& errors);

} // namespace Engine::Script
