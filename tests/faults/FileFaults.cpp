#include "faults/FileFaults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>

namespace Testing {
namespace {

thread_local FileFaultScope* scope = nullptr;

template <class... Arguments>
long Perform(const char* operation, long call, Arguments... arguments) {
    return scope && scope->Count(operation) ? scope->Strike() : syscall(call, arguments...);
}

} // namespace

FileFaultScope::FileFaultScope(FileFault fault, int operationNumber) : _fault(fault), _operationsLeft(operationNumber) {
    scope = this;
}

FileFaultScope::~FileFaultScope() {
    scope = nullptr;
}

bool FileFaultScope::Count(const char* operation) {
    _operations.append(operation).append(" ");
    // Given 2, the calls find 2, 1 and 0, so the third is struck and leaves -1, which HasStruck
    // reads. Later calls pass. Without a fault the number stays put and only names are gathered.
    return _fault != FileFault::None && _operationsLeft-- == 0;
}

int FileFaultScope::Strike() const {
    if (_fault == FileFault::Kill)
        raise(SIGKILL);
    errno = _fault == FileFault::DiskFull ? ENOSPC : EIO;
    return -1;
}

} // namespace Testing

using Testing::Perform;

extern "C" {

int open(const char* path, int flags, ...) {
    std::va_list rest;
    va_start(rest, flags);
    // O_TMPFILE includes the O_DIRECTORY bit, so the whole mask must match. The mode may be read
    // only where the caller had to pass one.
    const bool makesFile = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    const mode_t mode = makesFile ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return static_cast<int>(Perform("open", SYS_openat, AT_FDCWD, path, flags, mode));
}

ssize_t read(int file, void* bytes, size_t count) {
    return Perform("read", SYS_read, file, bytes, count);
}

ssize_t write(int file, const void* bytes, size_t count) {
    if (!Testing::scope || !Testing::scope->Count("write"))
        return syscall(SYS_write, file, bytes, count);
    // Of 9 bytes, 4 are written before the strike, a step that Perform has no place for.
    if (Testing::scope->LetsHalfThrough())
        syscall(SYS_write, file, bytes, count / 2);
    return Testing::scope->Strike();
}

int fsync(int file) {
    return static_cast<int>(Perform("fsync", SYS_fsync, file));
}

int rename(const char* from, const char* to) noexcept {
    return static_cast<int>(Perform("rename", SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}

int mkdir(const char* path, mode_t mode) noexcept {
    return static_cast<int>(Perform("mkdir", SYS_mkdirat, AT_FDCWD, path, mode));
}

int remove(const char* path) noexcept {
    const int result = static_cast<int>(Perform("remove", SYS_unlinkat, AT_FDCWD, path, 0));
    // Unlinking a directory gives EISDIR; rmdir then removes it, uncounted.
    return result != 0 && errno == EISDIR ? rmdir(path) : result;
}
}
