// Whole-file reading and replacing, and the folders that the operating system gives a program.
// Whatever is opened must be a regular file: a pipe or a device of that name is refused at once, with a message that
// says so, for reading or writing it could wait for ever.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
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

/// Throws FileError, also for a file of more than `largest` bytes, which it does not read.
std::string ReadFile(const std::filesystem::path& file,
                     std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max());

/// Afterwards, even after a crash, the file is wholly old or wholly new. Makes missing folders. Throws FileError.
/// A link is written through: the file that it leads to is replaced in its own folder, and the link stays.
/// A crash can leave a file named "<file>.<process>.tmp" beside the one replaced.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// The files, but not the folders, in a folder, sorted by name. Empty if it is missing or cannot be listed.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);
/// The same, but a folder that is there and cannot be listed throws FileError.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);
/// Only the regular files, as FilesIn gives them: no links, pipes or devices. What a program may delete as its own.
std::vector<std::filesystem::path> RegularFilesIn(const std::filesystem::path& folder);

/// `folder`/`relative`, or none if `relative` is absolute or climbs with "..".
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view relative);

std::filesystem::path ExecutableFolder();

/// $XDG_DATA_HOME, or its default under the user's home: $HOME, or else the one that the system keeps for the user.
/// Throws FileError, with a sentence for the player, if there is none.
std::filesystem::path UserDataFolder();

} // namespace Platform
