// Whole-file reading and replacing, and the folders that the operating system gives a program.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// A file operation that failed. The message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws FileError.
std::string ReadFile(const std::filesystem::path& file);

/// Afterwards, even after a crash, the file is wholly old or wholly new. Makes missing folders. Throws FileError.
/// A crash can leave a file named "<file>.<process>.tmp" beside it.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// The files, but not the folders, in a folder, sorted by name. Empty if it is missing or cannot be listed.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);
/// The same, but a folder that is there and cannot be listed throws FileError.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

/// `folder`/`relative`, or none if `relative` is absolute or climbs with "..".
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view relative);

std::filesystem::path ExecutableFolder();

/// $XDG_DATA_HOME, or its default under the home folder.
std::filesystem::path UserDataFolder();

} // namespace Platform
