// What one save file holds, and its form in JSON (see docs/saves.md). Reading checks the whole form, so whatever is
// read can be applied without failing half way.
#pragma once

#include "engine/core/DataDocument.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Orvane {

/// Dialogue variables by their full names.
struct VariableMaps {
    std::map<std::string, float> floats;
    std::map<std::string, std::string> strings;
    std::map<std::string, bool> bools;
};

struct SaveFile {
    /// Adds ".json" where it is missing. Throws Platform::FileError or Engine::DataError, which name the file.
    static SaveFile Read(const std::filesystem::path& savePath);
    static SaveFile From(const Engine::DataDocument& document);

    /// Adds ".json", and stamps the file with the version and the time. Throws Platform::FileError.
    void Write(const std::filesystem::path& savePath) const;

    /// The save records, as DataContainer writes them. None if the file has no such object.
    std::optional<Engine::DataDocument> systemData;
    VariableMaps variables;
};

} // namespace Orvane
