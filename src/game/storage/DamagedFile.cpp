/*
 * Looks for a free name beside the file and renames the file to it, telling of a failed rename by
 * the log and the result.
 */
#include "game/storage/DamagedFile.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Orvane {

namespace fs = std::filesystem;

bool SetAsideDamagedFile(const fs::path& file, std::string_view problem) {
    std::error_code error;
    fs::path aside = file.string() + ".damaged";
    // After "a.json.damaged" come "a.json.damaged2" and "a.json.damaged3", so an earlier damaged
    // file is not replaced.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged{}", file.string(), number);

    fs::rename(file, aside, error);
    Engine::Log::Warning(error ? fmt::format("{}; it cannot be set aside: {}", problem, error.message())
                               : fmt::format("{}; it is set aside as {}", problem, aside.filename().string()));
    return !error;
}

} // namespace Orvane
