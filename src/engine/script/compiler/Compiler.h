// Turns script files into a project. docs/dialogue.md teaches the language.
#pragma once

#include "engine/script/Project.h"

namespace Engine::Script {

struct SourceFile {
    std::string name; ///< As messages should call it.
    std::string text;
};

struct Compilation {
    Project project;                 ///< Fit to run only when there are no errors.
    std::vector<std::string> errors; ///< Every one, as "file:line: what was expected", in reading order.
};

Compilation Compile(std::string projectName, std::span<const SourceFile> files);
/// The ".talk" files of a project's folder, named after it. Throws if one cannot be read.
Compilation Compile(const AssetFile& folder);

} // namespace Engine::Script
