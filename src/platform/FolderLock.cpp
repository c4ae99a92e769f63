/*
 * Holds the lock through an open descriptor of the folder itself, and counts a system error on the
 * way as held by nobody.
 */
#include "platform/FolderLock.h"

#include "platform/OpenFile.h"

#include <fcntl.h>

namespace Platform {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    try {
        std::filesystem::create_directories(folder);
        _folder = std::make_unique<OpenFile>(folder, O_RDONLY | O_DIRECTORY);
        _heldElsewhere = !_folder->TryLock();
    } catch (const std::system_error&) {
        _folder.reset();
    }
    if (_heldElsewhere)
        _folder.reset();
}

// Defaulted here, where OpenFile is a complete type that the unique_ptr can delete.
FolderLock::~FolderLock() = default;

} // namespace Platform
