// Makes one file operation of this process go wrong. The test program stands in for the C library's open, read, write,
// fsync, rename, mkdir and remove, so the code under test is exactly the code that ships.
#pragma once

#include <cstdint>
#include <string>

namespace Testing {

enum class FileFault : std::uint8_t {
    None,
    DiskFull, ///< A write gets half way first, as it does before a kill.
    IoError,
    Kill,
};

/// While it lives, it counts the operations of its thread and spoils the one with the given number, from 0.
class FileFaultScope {
public:
    FileFaultScope(FileFault fault, int operationNumber);
    FileFaultScope(const FileFaultScope&) = delete;
    FileFaultScope& operator=(const FileFaultScope&) = delete;
    ~FileFaultScope();

    bool HasStruck() const { return _operationsLeft < 0; }
    /// The names of the operations so far, each followed by a space.
    const std::string& Operations() const { return _operations; }

    // For the stand-ins.
    /// Whether this operation is the one to spoil.
    bool Count(const char* operation);
    /// Ends the process, or sets errno and gives -1.
    int Strike() const;
    bool LetsHalfThrough() const { return _fault != FileFault::IoError; }

private:
    FileFault _fault;
    int _operationsLeft;
    std::string _operations;
};

} // namespace Testing
