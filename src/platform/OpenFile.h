// An open file descriptor, closed when this goes. Its operations throw std::system_error, to which the callers add what
// they were doing and to which file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace Platform {

/// For a pipe, a device or a socket where a file was expected.
std::error_code NotRegularFile();

class OpenFile {
public:
    /// Never waits: a pipe in a file's place is refused, with NotRegularFile, or opened at once.
    OpenFile(const std::filesystem::path& path, int flags);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    /// A pipe or a device in a file's place could be read for ever, or never take what is written.
    void RequireRegular() const;

    /// Refuses with EFBIG a file of more than `largest` bytes: before reading it, or as soon as it has grown past them.
    std::string ReadAll(std::uintmax_t largest) const;
    void WriteAll(std::string_view bytes) const;
    /// EINVAL is a file system that has nothing to sync, such as some network mounts.
    void Sync() const;

    /// False if another open file holds the lock, in this process or another.
    bool TryLock() const;

private:
    int _descriptor;
};

} // namespace Platform
