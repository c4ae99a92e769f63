// A file that grows at its end, such as a log. Nothing is buffered: each write reaches the system at once, so what was
// written outlives a crash or a kill of the process.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace Platform {

class OpenFile;

class AppendingFile {
public:
    /// Makes the file if it is missing, but not its folder. Throws FileError, also when something other than a regular
    /// file has its name.
    explicit AppendingFile(std::filesystem::path file);
    AppendingFile(AppendingFile&&) noexcept;
    AppendingFile& operator=(AppendingFile&&) noexcept;
    ~AppendingFile();

    /// Throws FileError.
    void Write(std::string_view bytes) const;

private:
    std::filesystem::path _path;
    std::unique_ptr<OpenFile> _file;
};

} // namespace Platform
