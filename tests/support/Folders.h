// Where tests find the project's files, and folders of their own to write in.
#pragma once

#include <filesystem>
#include <string_view>

namespace Testing {

/// The checkout that this program was built from.
std::filesystem::path ProjectFolder();
/// The game's content as the build made it.
std::filesystem::path BuiltContentFolder();

/// A new, empty folder, removed with all that is in it when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// A content folder that starts as links to another's files and can be changed without touching those.
class ScratchContent {
public:
    explicit ScratchContent(const std::filesystem::path& base = BuiltContentFolder());

    const std::filesystem::path& Path() const { return _folder.Path(); }

    void Write(const std::filesystem::path& name, std::string_view text) const;
    /// Removes a file or a whole folder.
    void Remove(const std::filesystem::path& name) const;
    /// Where a file of that name may be written by other means than Write: its folders are made this content's own
    /// first, so that the file cannot land in the base through a linked folder.
    std::filesystem::path PlaceFor(const std::filesystem::path& name) const;
    /// Copies every file under `folder` in, over any of the same name.
    void Overlay(const std::filesystem::path& folder) const;

private:
    void MakeOwnFolders(const std::filesystem::path& relative) const;

    TemporaryFolder _folder;
};

} // namespace Testing
