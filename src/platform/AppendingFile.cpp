/*
 * Opens the file once and holds it for appending; system errors from opening and writing leave
 * here as FileError with the path and the reason.
 */
#include "platform/AppendingFile.h"

#include "platform/Files.h"
#include "platform/OpenFile.h"

#include <fcntl.h>
#include <fmt/format.h>

namespace Platform {

AppendingFile::AppendingFile(std::filesystem::path file) : _path(std::move(file)) {
    try {
        // O_APPEND puts each write at the file's present end, even if another process has made it
        // longer.
        _file = std::make_unique<OpenFile>(_path, O_WRONLY | O_CREAT | O_APPEND);
        _file->RequireRegular();
    } catch (const std::system_error& error) {
        throw FileError(fmt::format("Cannot write {}: {}", _path.string(), error.code().message()));
    }
}

// Defaulted here because the unique_ptr needs the complete OpenFile to delete it.
AppendingFile::AppendingFile(AppendingFile&&) noexcept = default;
AppendingFile& AppendingFile::operator=(AppendingFile&&) noexcept = default;
AppendingFile::~AppendingFile() = default;

void AppendingFile::Write(std::string_view bytes) const {
    try {
        _file->WriteAll(bytes);
    } catch (const std::system_error& error) {
        throw FileError(fmt::format("Cannot write {}: {}", _path.string(), error.code().message()));
    }
}

} // namespace Platform
