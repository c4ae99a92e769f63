// Keeps a folder to one process at a time, so that two copies of a program do not write over each other's files.
// The system lets go of it when the process ends, however it ends: a copy that was killed keeps no one out.
#pragma once

#include <filesystem>
#include <memory>

namespace Platform {

class OpenFile;

class FolderLock {
public:
    /// Makes the folder if it is missing. A folder that cannot be made, opened or locked is held by nobody: this
    /// process can then write nothing in it either, or the system keeps no locks there.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Another process holds the folder, or another lock in this one.
    bool HeldElsewhere() const { return _heldElsewhere; }

private:
    std::unique_ptr<OpenFile> _folder;
    bool _heldElsewhere = false;
};

} // namespace Platform
