/*
 * Finds the project and its built content from where the executable lies, and gives tests folders
 * that they can change freely. A scratch content begins as symbolic links to the entries of its
 * base. Write, PlaceFor and Overlay all pass through Remove, which first turns linked folders on
 * the way into real ones.
 */
#include "support/Folders.h"

#include "platform/Files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace Testing {
namespace {

namespace fs = std::filesystem;

// Links one level only, a folder as a whole. The path is made absolute because a relative target
// would be resolved from the link's own folder.
void LinkEntries(const fs::path& from, const fs::path& into) {
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::absolute(from)))
        fs::create_symlink(entry.path(), into / entry.path().filename());
}

} // namespace

fs::path ProjectFolder() {
    return fs::canonical(Platform::ExecutableFolder() / ROOT_FROM_BIN);
}

fs::path BuiltContentFolder() {
    return Platform::ExecutableFolder().parent_path() / "share/marrowick/content";
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "marrowick-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a buffer that can be changed.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error code keeps the destructor from throwing. Links are removed without following them,
    // so the base stays whole.
    fs::remove_all(_path, ignored);
}

ScratchContent::ScratchContent(const fs::path& base) {
    LinkEntries(base, Path());
}

void ScratchContent::Write(const fs::path& name, std::string_view text) const {
    // Opening a linked file for writing would write through to the base, so the link has to go
    // first.
    Remove(name);
    std::ofstream(Path() / name, std::ios::binary) << text;
}

void ScratchContent::Remove(const fs::path& name) const {
    MakeOwnFolders(name.parent_path());
    fs::remove_all(Path() / name);
}

fs::path ScratchContent::PlaceFor(const fs::path& name) const {
    Remove(name);
    return Path() / name;
}

void ScratchContent::Overlay(const fs::path& folder) const {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            Write(entry.path().lexically_relative(folder), Platform::ReadFile(entry.path()));
}

/// Turns each linked folder on the way into a real one full of links, so that no change reaches the base.
void ScratchContent::MakeOwnFolders(const fs::path& relative) const {
    fs::path folder = Path();
    for (const fs::path& step : relative) {
        folder /= step;
        // For Scenes/Set.scene.json, a linked Scenes is replaced by a real folder with a link for
        // each entry. A deeper folder is then itself a link, which the next step opens up in turn.
        const fs::path linked = fs::is_symlink(folder) ? fs::read_symlink(folder) : fs::path();
        if (!linked.empty())
            fs::remove(folder);
        fs::create_directory(folder);
        if (!linked.empty())
            LinkEntries(linked, folder);
    }
}

} // namespace Testing
