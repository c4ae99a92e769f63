#include "platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace Platform {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowLastError() {
    throw std::system_error(errno, std::generic_category());
}

/// An open descriptor whose operations throw std::system_error.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (_descriptor < 0)
            ThrowLastError();
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    /// A pipe or a device in a file's place could be read for ever.
    void RequireRegular() const {
        struct stat status{};
        if (fstat(_descriptor, &status) != 0)
            ThrowLastError();
        if (!S_ISREG(status.st_mode))
            throw std::system_error(S_ISDIR(status.st_mode) ? EISDIR : EINVAL, std::generic_category());
    }

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 1 << 16> block;
        while (const ssize_t count = read(_descriptor, block.data(), block.size())) {
            if (count > 0)
                bytes.append(block.data(), static_cast<std::size_t>(count));
            else if (errno != EINTR)
                ThrowLastError();
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
            if (count >= 0)
                bytes.remove_prefix(static_cast<std::size_t>(count));
            else if (errno != EINTR)
                ThrowLastError();
        }
    }

    /// EINVAL is a file system that has nothing to sync, such as some network mounts.
    void Sync() const {
        if (fsync(_descriptor) != 0 && errno != EINVAL)
            ThrowLastError();
    }

private:
    int _descriptor;
};

void WriteSynced(const fs::path& file, std::string_view bytes) {
    const OpenFile output(file, O_WRONLY | O_CREAT | O_TRUNC);
    output.WriteAll(bytes);
    output.Sync();
}

} // namespace

std::string ReadFile(const fs::path& file) {
    try {
        const OpenFile input(file, O_RDONLY | O_NONBLOCK);
        input.RequireRegular();
        return input.ReadAll();
    } catch (const std::system_error& error) {
        throw FileError(fmt::format("Cannot read {}: {}", file.string(), error.code().message()));
    }
}

void ReplaceFile(const fs::path& file, std::string_view bytes) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const fs::path aside = fmt::format("{}.{}.tmp", file.string(), getpid());
    try {
        fs::create_directories(folder);
        WriteSynced(aside, bytes);
        fs::rename(aside, file);
        OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
    } catch (const std::system_error& error) {
        std::error_code ignored;
        fs::remove(aside, ignored);
        throw FileError(fmt::format("Cannot write {}: {}", file.string(), error.code().message()));
    }
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error))
        if (std::error_code ignored; !entry->is_directory(ignored))
            files.push_back(entry->path());
    if (error && error != std::errc::no_such_file_or_directory)
        throw FileError(fmt::format("Cannot list {}: {}", folder.string(), error.message()));
    std::ranges::sort(files);
    return files;
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    try {
        return ListFiles(folder);
    } catch (const FileError&) {
        return {};
    }
}

std::optional<fs::path> PathInside(const fs::path& folder, std::string_view relative) {
    const fs::path path(relative);
    const bool climbs = std::any_of(path.begin(), path.end(), [](const fs::path& step) { return step == ".."; });
    if (climbs || path.has_root_path() || relative.find('\0') != std::string_view::npos)
        return std::nullopt;
    return folder / path;
}

fs::path ExecutableFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path UserDataFolder() {
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && fs::path(folder).is_absolute())
        return folder;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share";
}

} // namespace Platform
