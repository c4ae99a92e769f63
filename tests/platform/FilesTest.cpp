/*
 * Runs the file helpers against real temporary folders, links, pipes and processes. Replacing,
 * reading and appending are checked for what they leave on disk as well as for their results, and
 * failures must come as FileError with a message that names the cause. Folder locks are tried
 * within one process and across a fork. The test of the user's data folder changes the environment
 * of the whole process, so it has to put it back at its end.
 */
#include "platform/Files.h"

#include "platform/AppendingFile.h"
#include "platform/FolderLock.h"
#include "support/Folders.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Platform {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(FilesTest, ReplacingMakesFoldersAndLeavesOnlyTheFile) {
    const Testing::TemporaryFolder folder;
    const fs::path file = folder.Path() / "a/b/save.json";
    ReplaceFile(file, "a long first text");
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // The shorter second text also shows that nothing of the first remains.
    ReplaceFile(file, std::string("x\0y", 3));

    EXPECT_EQ(ReadFile(file), std::string("x\0y", 3));
    // A single entry means that no helper file stays beside the result.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST(FilesTest, AFailureNamesTheFileAndLeavesNothingBehind) {
    const Testing::TemporaryFolder folder;
    const fs::path taken = folder.Path() / "taken";
    // The name is held by a folder with something in it, which a file cannot replace.
    fs::create_directories(taken / "by a folder");

    EXPECT_THAT([&] { ReplaceFile(taken, "x"); }, ThrowsMessage<FileError>(HasSubstr(taken.string())));
    EXPECT_THAT([&] { ReadFile(taken); }, ThrowsMessage<FileError>(HasSubstr(taken.string())));
    // This device never ends, so a read without a refusal or a limit would not return.
    EXPECT_THROW(ReadFile("/dev/zero"), FileError);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(FilesTest, ALinkIsWrittenThroughAndStays) {
    const Testing::TemporaryFolder folder;
    const fs::path target = folder.Path() / "elsewhere/setting.json";
    ReplaceFile(target, "old");
    const fs::path link = folder.Path() / "Config/setting.json";
    fs::create_directories(link.parent_path());
    // A relative link is resolved from the link's own folder, Config, and not from the working
    // directory.
    fs::create_symlink("../elsewhere/setting.json", link);

    ReplaceFile(link, "new");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(target), "new");
    for (const fs::path& place : {link.parent_path(), target.parent_path()})
        EXPECT_EQ(std::distance(fs::directory_iterator(place), {}), 1) << place;
}

TEST(FilesTest, WhatIsNoRegularFileIsRefusedAtOnceAndSaidSo) {
    const Testing::TemporaryFolder folder;
    const fs::path pipe = folder.Path() / "Log_2026_03_07.txt";
    // Opening a pipe normally waits for the other end, so code that opens first and asks later
    // would hang here.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const auto notRegular = ThrowsMessage<FileError>(AllOf(HasSubstr(pipe.string()), HasSubstr("Not a regular file")));

    EXPECT_THAT([&] { ReadFile(pipe); }, notRegular);
    EXPECT_THAT([&] { AppendingFile{pipe}; }, notRegular);
    // O_NONBLOCK lets this open return although nobody writes. The refusal that follows must then
    // come from the file's kind and not from a failed open.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK); // With a reader, opening to write would succeed.
    EXPECT_THAT([&] { AppendingFile{pipe}; }, notRegular);
    close(reader);
}

TEST(FilesTest, AFileLargerThanAllowedIsNotRead) {
    const Testing::TemporaryFolder folder;
    const fs::path file = folder.Path() / "save.json";
    ReplaceFile(file, "0123456789");
    // The limit is inclusive: ten bytes pass at 10 and fail at 9.
    EXPECT_EQ(ReadFile(file, 10), "0123456789");
    EXPECT_THAT([&] { ReadFile(file, 9); }, ThrowsMessage<FileError>(HasSubstr("larger than 9 bytes")));
    // Resizing makes the file one byte too large without writing 64 MiB of data.
    fs::resize_file(file, (64 << 20) + 1);
    EXPECT_THAT([&] { ReadFile(file, 64 << 20); }, ThrowsMessage<FileError>(HasSubstr("larger than 64 MiB")));
}

TEST(FilesTest, AnAppendingFileHoldsEachWriteAtOnce) {
    const Testing::TemporaryFolder folder;
    const fs::path file = folder.Path() / "log.txt";
    ReplaceFile(file, "before\n");
    const AppendingFile log(file);
    log.Write("one\n");
    // The log is still open here, so the text must have reached the file without waiting for it to
    // be closed.
    EXPECT_EQ(ReadFile(file), "before\none\n");
}

TEST(FilesTest, RegularFilesLeaveOutLinksPipesAndFolders) {
    const Testing::TemporaryFolder folder;
    ReplaceFile(folder.Path() / "b.txt", "");
    // The link leads to a regular file and is still left out: what counts is the entry itself, not
    // its target.
    fs::create_symlink(folder.Path() / "b.txt", folder.Path() / "a.txt");
    ASSERT_EQ(mkfifo((folder.Path() / "c.txt").c_str(), 0600), 0);
    fs::create_directory(folder.Path() / "d.txt");
    EXPECT_THAT(RegularFilesIn(folder.Path()), ElementsAre(folder.Path() / "b.txt"));
}

/// A lock is the system's, on the folder: a second holder is refused, whether another process or this one.
TEST(FilesTest, AFolderHasOneHolderAndAKilledOneHoldsNothing) {
    const Testing::TemporaryFolder data;
    const fs::path folder = data.Path() / "marrowick";
    {
        const FolderLock first(folder);
        EXPECT_FALSE(first.HeldElsewhere());
        // This lock is a temporary that ends with the statement, and its going must not free the
        // one held by `first`.
        EXPECT_TRUE(FolderLock(folder).HeldElsewhere());
    }
    EXPECT_FALSE(FolderLock(folder).HeldElsewhere());

    // The child writes one byte once it has tried the lock, and the parent's read waits for it, so
    // no guess at timing is needed.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        const FolderLock held(folder);
        const char word = held.HeldElsewhere() ? 'n' : 'y';
        [[maybe_unused]] const ssize_t written = write(ready[1], &word, 1);
        // The child holds the lock until it is killed. Should `pause` return, `_exit` ends it
        // without running the rest of the tests a second time.
        pause();
        _exit(0);
    }
    char word = 0;
    ASSERT_EQ(read(ready[0], &word, 1), 1);
    EXPECT_EQ(word, 'y');
    EXPECT_TRUE(FolderLock(folder).HeldElsewhere());
    kill(child, SIGKILL);
    // SIGKILL runs no destructors, so only the system can free the lock. Waiting for the child
    // makes sure that it has ended before the folder is tried again.
    waitpid(child, nullptr, 0);
    EXPECT_FALSE(FolderLock(folder).HeldElsewhere());
    close(ready[0]);
    close(ready[1]);
}

TEST(FilesTest, WithoutAnyHomeInTheEnvironmentTheSystemNamesIt) {
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    // The values are copied into strings because the pointers from getenv may not outlast the
    // changes below.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const std::string dataHome = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    unsetenv("XDG_DATA_HOME");
    // The empty value stands for a HOME that is not set; a relative one must be passed over just
    // the same.
    for (const char* value : {"", "relative"}) {
        if (*value)
            setenv("HOME", value, 1);
        else
            unsetenv("HOME");
        EXPECT_EQ(UserDataFolder(), fs::path(user->pw_dir) / ".local/share") << value;
    }
    setenv("HOME", "/home/ada", 1);
    EXPECT_EQ(UserDataFolder(), "/home/ada/.local/share");

    // The checks above are EXPECTs, which go on after a failure, so this is reached either way. A
    // variable that was unset or empty ends up unset.
    for (const auto& [name, value] : {std::pair("HOME", home), std::pair("XDG_DATA_HOME", dataHome)}) {
        if (value.empty())
            unsetenv(name);
        else
            setenv(name, value.c_str(), 1);
    }
}

TEST(FilesTest, APathCannotLeaveItsFolder) {
    // Two dots inside a name are no step upwards; only a whole part of the path counts as one.
    EXPECT_EQ(PathInside("/content", "Art/a..b"), "/content/Art/a..b");
    // Art/../../x goes down one folder and up two, so it ends outside although it starts inside.
    for (const char* path : {"..", "../x", "Art/../../x", "/etc/passwd"})
        EXPECT_EQ(PathInside("/content", path), std::nullopt) << path;
}

} // namespace
} // namespace Platform
