#include "platform/Files.h"

#include "support/Folders.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(FilesTest, ReplacingMakesFoldersAndLeavesOnlyTheFile) {
    const Testing::TemporaryFolder folder;
    const fs::path file = folder.Path() / "a/b/save.json";
    ReplaceFile(file, "a long first text");
    ReplaceFile(file, std::string("x\0y", 3));

    EXPECT_EQ(ReadFile(file), std::string("x\0y", 3));
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST(FilesTest, AFailureNamesTheFileAndLeavesNothingBehind) {
    const Testing::TemporaryFolder folder;
    const fs::path taken = folder.Path() / "taken";
    fs::create_directories(taken / "by a folder");

    EXPECT_THAT([&] { ReplaceFile(taken, "x"); }, ThrowsMessage<FileError>(HasSubstr(taken.string())));
    EXPECT_THAT([&] { ReadFile(taken); }, ThrowsMessage<FileError>(HasSubstr(taken.string())));
    EXPECT_THROW(ReadFile("/dev/zero"), FileError);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(FilesTest, APathCannotLeaveItsFolder) {
    EXPECT_EQ(PathInside("/content", "Art/a..b"), "/content/Art/a..b");
    for (const char* path : {"..", "../x", "Art/../../x", "/etc/passwd"})
        EXPECT_EQ(PathInside("/content", path), std::nullopt) << path;
}

} // namespace
} // namespace Platform
