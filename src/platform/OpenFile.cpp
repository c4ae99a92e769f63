/*
 * Wraps the POSIX calls on one descriptor and turns their errno into std::system_error. The
 * constructor only opens; a caller that wants a plain file calls RequireRegular before it reads or
 * writes. Calls that a signal interrupts are repeated where they read, write or lock.
 */
#include "platform/OpenFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace Platform {
namespace {

[[noreturn]] void ThrowLastError() {
    throw std::system_error(errno, std::generic_category());
}

class FileKindCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "file kind"; }
    std::string message(int /*condition*/) const override { return "Not a regular file"; }
};

bool IsOtherThanFileOrFolder(const std::filesystem::path& path) {
    struct stat status{};
    return stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

} // namespace

std::error_code NotRegularFile() {
    // Static because an error_code refers to its category and compares it by address. The value 1
    // matters only in not being 0, which would mean success.
    static const FileKindCategory category;
    return {1, category};
}

// O_NONBLOCK keeps open from waiting for a pipe's other end, and O_CLOEXEC keeps the descriptor
// out of programs started later.
OpenFile::OpenFile(const std::filesystem::path& path, int flags)
    : _descriptor(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666)) {
    if (_descriptor >= 0)
        return;
    // A pipe that nobody reads is refused as "No such device or address", which would puzzle the player.
    const int error = errno;
    // The stat in here can overwrite errno, so the reason was saved first.
    if (IsOtherThanFileOrFolder(path))
        throw std::system_error(NotRegularFile());
    throw std::system_error(error, std::generic_category());
}

OpenFile::~OpenFile() {
    close(_descriptor);
}

// Asks about the open descriptor, not the path, which could lead to something else by now.
void OpenFile::RequireRegular() const {
    struct stat status{};
    if (fstat(_descriptor, &status) != 0)
        ThrowLastError();
    if (S_ISDIR(status.st_mode))
        throw std::system_error(EISDIR, std::generic_category());
    if (!S_ISREG(status.st_mode))
        throw std::system_error(NotRegularFile());
}

std::string OpenFile::ReadAll(std::uintmax_t largest) const {
    if (struct stat status{}; fstat(_descriptor, &status) == 0 && static_cast<std::uintmax_t>(status.st_size) > largest)
        throw std::system_error(EFBIG, std::generic_category());
    std::string bytes;
    std::array<char, 1 << 16> block;
    // Zero is the end of the file. A failure is -1, so it enters the loop and is sorted out there.
    while (const ssize_t count = read(_descriptor, block.data(), block.size())) {
        if (count > 0)
            bytes.append(block.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            ThrowLastError();
        if (bytes.size() > largest)
            throw std::system_error(EFBIG, std::generic_category());
    }
    return bytes;
}

void OpenFile::WriteAll(std::string_view bytes) const {
    // One write may take only part of the bytes, so the rest is offered again.
    while (!bytes.empty()) {
        const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            ThrowLastError();
    }
}

void OpenFile::Sync() const {
    if (fsync(_descriptor) != 0 && errno != EINVAL)
        ThrowLastError();
}

// The lock belongs to this opening of the file, and goes when its descriptor is closed.
bool OpenFile::TryLock() const {
    while (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return false;
        if (errno != EINTR)
            ThrowLastError();
    }
    return true;
}

} // namespace Platform
