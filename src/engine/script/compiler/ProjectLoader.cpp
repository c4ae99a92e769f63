/*
 * Gathers a folder's ".talk" files, without its subfolders, and compiles them into one project,
 * which `Project::Load` hands out only if there are no errors.
 */
#include "engine/core/Log.h"
#include "engine/script/compiler/Compiler.h"
#include "platform/Files.h"

#include <set>

namespace Engine::Script {

Compilation Compile(const AssetFile& folder) {
    // Sorted, because a directory is listed in no fixed order, which would otherwise decide the
    // order in which the files reach the compiler.
    std::set<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        if (entry.path().extension() == ".talk")
            paths.insert(entry.path());
    }
    std::vector<SourceFile> files;
    files.reserve(paths.size());
    for (const std::filesystem::path& path : paths)
        files.push_back({(folder.name / path.filename()).string(), Platform::ReadFile(path)});

    return Compile(folder.path.filename().string(), files);
}

std::shared_ptr<Project> Project::Load(const AssetFile& folder) {
    Compilation result = Compile(folder);
    for (const std::string& error : result.errors)
        Log::Error(error);
    return result.errors.empty() ? std::make_shared<Project>(std::move(result.project)) : nullptr;
}

} // namespace Engine::Script
