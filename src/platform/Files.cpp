/*
 * Reads, replaces and lists files, and finds the folders the game uses. ReplaceFile writes a
 * synced copy beside the target and renames it into place, so a reader finds either the old
 * contents or the new. System errors in reading, replacing and listing become FileError, which
 * FilesIn and RegularFilesIn turn into an empty list.
 */
#include "platform/Files.h"

#include "platform/OpenFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace Platform {
namespace {

namespace fs = std::filesystem;

void WriteSynced(const fs::path& file, std::string_view bytes) {
    const OpenFile output(file, O_WRONLY | O_CREAT | O_TRUNC);
    output.RequireRegular();
    output.WriteAll(bytes);
    // Synced before the rename that follows, so that the real name does not come to stand for
    // bytes that never reached the disk.
    output.Sync();
}

/// Where a write to the file lands: the end of its chain of links, if it is one.
fs::path FollowLinks(fs::path file) {
    constexpr int kMostLinks = 40; // As many as the system follows before it gives up on a loop.
    std::error_code error;
    for (int link = 0; link < kMostLinks && fs::is_symlink(file, error); ++link) {
        const fs::path target = fs::read_symlink(file, error);
        if (error)
            break;
        // A relative target counts from the link's own folder: saves/a pointing to ../b gives
        // saves/../b.
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file;
}

std::string SizeText(std::uintmax_t bytes) {
    constexpr std::uintmax_t kMebibyte = 1 << 20;
    // 2097152 reads as "2 MiB", 1500000 as "1500000 bytes".
    return bytes % kMebibyte == 0 ? fmt::format("{} MiB", bytes / kMebibyte) : fmt::format("{} bytes", bytes);
}

/// Throws FileError if the folder is there but cannot be listed.
std::vector<fs::path> EntriesIn(const fs::path& folder, const std::function<bool(const fs::directory_entry&)>& keep) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error))
        if (keep(*entry))
            files.push_back(entry->path());
    // A folder that does not exist counts as empty.
    if (error && error != std::errc::no_such_file_or_directory)
        throw FileError(fmt::format("Cannot list {}: {}", folder.string(), error.message()));
    // The system lists entries in no set order.
    std::ranges::sort(files);
    return files;
}

/// The home folder that the system's user database gives, or none.
std::optional<fs::path> SystemHomeFolder() {
    std::vector<char> buffer(1 << 14);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return std::nullopt;
    // pw_dir points into `buffer`, so the path copies it before the buffer goes.
    const fs::path home = found->pw_dir;
    return home.is_absolute() ? std::optional(home) : std::nullopt;
}

std::optional<fs::path> AbsoluteFolderIn(const char* variable) {
    const char* folder = std::getenv(variable);
    // A relative folder would depend on the working directory, so it counts as unset.
    return folder && fs::path(folder).is_absolute() ? std::optional<fs::path>(folder) : std::nullopt;
}

} // namespace

std::string ReadFile(const fs::path& file, std::uintmax_t largest) {
    try {
        const OpenFile input(file, O_RDONLY);
        input.RequireRegular();
        return input.ReadAll(largest);
    } catch (const std::system_error& error) {
        const std::string reason = error.code() == std::errc::file_too_large
                                       ? fmt::format("it is larger than {}", SizeText(largest))
                                       : error.code().message();
        throw FileError(fmt::format("Cannot read {}: {}", file.string(), reason));
    }
}

void ReplaceFile(const fs::path& file, std::string_view bytes) {
    // Renaming over a link would replace the link itself, so the file it leads to is replaced
    // instead.
    const fs::path target = FollowLinks(file);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // Beside the target, because a rename cannot cross file systems; the process id keeps two
    // running games from sharing one.
    const fs::path aside = fmt::format("{}.{}.tmp", target.string(), getpid());
    try {
        fs::create_directories(folder);
        WriteSynced(aside, bytes);
        fs::rename(aside, target);
        // Syncing the folder makes the new name itself last through a power cut.
        OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
    } catch (const std::system_error& error) {
        // A failed removal must not hide the first error.
        std::error_code ignored;
        fs::remove(aside, ignored);
        throw FileError(fmt::format("Cannot write {}: {}", file.string(), error.code().message()));
    }
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    return EntriesIn(folder, [](const fs::directory_entry& entry) {
        std::error_code ignored;
        // is_directory follows links, so a link to a folder is left out, while a broken link is
        // kept.
        return !entry.is_directory(ignored);
    });
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    try {
        return ListFiles(folder);
    } catch (const FileError&) {
        return {};
    }
}

std::vector<fs::path> RegularFilesIn(const fs::path& folder) {
    try {
        return EntriesIn(folder, [](const fs::directory_entry& entry) {
            std::error_code ignored;
            // symlink_status does not follow links, so a link is left out even if it leads to a
            // regular file.
            return entry.symlink_status(ignored).type() == fs::file_type::regular;
        });
    } catch (const FileError&) {
        return {};
    }
}

std::optional<fs::path> PathInside(const fs::path& folder, std::string_view relative) {
    const fs::path path(relative);
    const bool climbs = std::any_of(path.begin(), path.end(), [](const fs::path& step) { return step == ".."; });
    // Joining a rooted path would drop `folder` altogether, and a zero byte would end the name
    // early in a system call. Whole steps are compared, so "a..b" passes, while "a/../b" is
    // refused.
    if (climbs || path.has_root_path() || relative.find('\0') != std::string_view::npos)
        return std::nullopt;
    return folder / path;
}

fs::path ExecutableFolder() {
    // Linux keeps this link to the running program, so the result does not depend on the working
    // directory.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path UserDataFolder() {
    if (std::optional<fs::path> folder = AbsoluteFolderIn("XDG_DATA_HOME"))
        return *folder;
    std::optional<fs::path> home = AbsoluteFolderIn("HOME");
    if (!home)
        home = SystemHomeFolder();
    if (!home)
        throw FileError("There is no home folder to keep the game's files in: set HOME, or name a folder with --data.");
    return *home / ".local/share";
}

} // namespace Platform
