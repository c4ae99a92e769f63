/*
 * Runs LogKit and its FileLogger against a real folder and reads the day files back. The fixture's
 * clock sets the date, so a test can start a new day by advancing it. Covered are the layout of a
 * run, the removal of old files, writing from two threads, and places where no log can be written.
 * In those last cases the program is expected to go on with one warning.
 */
#include "framework/log/LogKit.h"

#include "engine/core/Format.h"
#include "framework/log/FileLogger.h"
#include "framework/utility/ConstRef.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <thread>

namespace Orvane::Kit {
namespace {

using testing::HasSubstr;

class LogKitTest : public Testing::EngineTest {
protected:
    // The name is counted from the clock's present date. After the clock advances by a day, a file
    // made with age -29 is found at -30.
    std::filesystem::path FileOf(int daysFromToday) const {
        return folder / Engine::Format(LogKit::kLogFileName, clock.Calendar() + std::chrono::days(daysFromToday));
    }

    const std::filesystem::path folder = Utility::ConstRef::LogFilePath();
};

TEST_F(LogKitTest, ARunIsWrittenBetweenItsBannersAndAMessageIsNoFormat) {
    LogKit::Initialize();
    // The second call has to change nothing: the pattern below covers the whole file and has room
    // for one start banner.
    LogKit::Initialize();
    // The braces have to reach the file as they are, not be taken for placeholders.
    Engine::Log::Info("a {0} b {1}");
    // With an empty trace the entry is followed by an empty line, where the entry above has its
    // source position.
    LogKit::LogMessage("direct", "", Engine::Log::Level::Error);
    QuitApplication();

    EXPECT_THAT(Platform::ReadFile(FileOf(0)),
                testing::MatchesRegex("\\*{57}\nSystem Start at [0-9:]{8}\n\\*{57}\n\n"
                                      "\\[[0-9:]{8}\\.[0-9]{4,5}\\]: Ver\\.[0-9.]+\n\n"
                                      "\\[[0-9:.]+\\]: a \\{0\\} b \\{1\\}\nat [^\n]*LogKitTest.cpp:[0-9]+\n"
                                      "\\[[0-9:.]+\\]: direct\n\n"
                                      "\\*{57}\nSystem Shutdown at [0-9:]{8}\n\\*{57}\n\n"));
}

TEST_F(LogKitTest, ANewDayOpensANewFileAndPurgesOnlyAFullFolder) {
    for (const int age : {-40, -29, -28})
        Platform::ReplaceFile(FileOf(age), "");
    FileLogger logger(LogKit::kLogFileName, folder, 30, clock);
    // With so few files even a very old one is kept: age alone does not lead to deletion.
    EXPECT_TRUE(exists(FileOf(-40)));

    for (int age = -27; age < 0; ++age)
        Platform::ReplaceFile(FileOf(age), "");
    clock.Advance(24 * 3600);
    logger.Write("morning");
    logger.OnDestroy();

    EXPECT_THAT(Platform::ReadFile(FileOf(0)), testing::StartsWith("morning\n"));
    EXPECT_TRUE(exists(FileOf(-29)));
    // Counted from the new day, these are the files from -29 to 0. The two older ones have gone.
    EXPECT_EQ(Platform::FilesIn(folder).size(), 30);
}

TEST_F(LogKitTest, ThePurgeCountsAndDeletesOnlyItsOwnDayFiles) {
    for (int age = -29; age < 0; ++age)
        Platform::ReplaceFile(FileOf(age), "");
    const std::filesystem::path outside = data.Path() / "notes.txt";
    Platform::ReplaceFile(outside, "the player's");
    // The name fits a day file and the date is very old, but it is a link. Neither the link nor
    // its target may be deleted.
    std::filesystem::create_symlink(outside, folder / "Log_2000_01_01.txt");
    // Each name misses the pattern in one way, such as an added suffix, a short year, letters for
    // digits or a small first letter.
    const std::vector<std::string> strangers = {"0-my-notes.txt", "Log_1999_01_01.txt.bak", "Log_19_01_01.txt",
                                                "Log_ab_01_01.txt", "log_1999_01_01.txt"};
    for (const std::string& name : strangers)
        Platform::ReplaceFile(folder / name, "");
    const auto strangersLeft = [&] {
        return std::ranges::count_if(strangers, [&](const std::string& name) { return exists(folder / name); });
    };

    FileLogger logger(LogKit::kLogFileName, folder, 30, clock);
    EXPECT_TRUE(exists(FileOf(-29))) << "Thirty day files and others make no full folder";
    clock.Advance(24 * 3600);
    logger.Write("morning");
    logger.OnDestroy();

    // The new day makes 31 day files, one more than the limit of 30, so the oldest goes.
    EXPECT_FALSE(exists(FileOf(-30)));
    EXPECT_TRUE(exists(FileOf(-29)));
    EXPECT_EQ(strangersLeft(), std::ssize(strangers));
    EXPECT_TRUE(is_symlink(folder / "Log_2000_01_01.txt"));
    EXPECT_EQ(Platform::ReadFile(outside), "the player's");
}

TEST_F(LogKitTest, AnEntryIsInTheFileAsSoonAsItIsWritten) {
    FileLogger logger(LogKit::kLogFileName, folder, 30, clock);
    logger.Write("before a kill");
    // Read while the logger is still open, so text held back in a buffer would be missed.
    EXPECT_THAT(Platform::ReadFile(FileOf(0)), testing::EndsWith("before a kill\n"));
    logger.OnDestroy();
}

TEST_F(LogKitTest, APipeWithTheDaysNameIsRefusedWithAWarning) {
    std::filesystem::create_directories(folder);
    ASSERT_EQ(mkfifo(FileOf(0).c_str(), 0600), 0);
    const int reader = open(FileOf(0).c_str(), O_RDONLY | O_NONBLOCK); // So that a wrong open would not hang.
    LogKit::Initialize();
    Engine::Log::Info("lost");
    EXPECT_EQ(log.Take("The log is not kept: Cannot write " + FileOf(0).string() + ": Not a regular file"), 1);

    std::array<char, 16> bytes{};
    // A read without data gives 0 if no writer has the pipe open and -1 if one does, so both pass.
    EXPECT_LE(read(reader, bytes.data(), bytes.size()), 0) << "Nothing went into the pipe";
    close(reader);
    LogKit::Shutdown();
}

TEST_F(LogKitTest, EntriesFromTwoThreadsStayWhole) {
    FileLogger logger(LogKit::kLogFileName, folder, 30, clock);
    const auto writeLinesOf = [&](char letter) {
        for (int line = 0; line < 500; ++line)
            logger.Write(std::string(100, letter));
    };
    {
        // Both threads join at the end of this block, before the logger is closed.
        const std::jthread first(writeLinesOf, 'x');
        const std::jthread second(writeLinesOf, 'z');
    }
    logger.OnDestroy();

    const std::string text = Platform::ReadFile(FileOf(0));
    // Two threads write 500 lines of 100 letters each, which makes 100,000.
    EXPECT_EQ(std::ranges::count(text, 'x') + std::ranges::count(text, 'z'), 100'000);
    // A line break ends each entry, so the two letters can only touch if entries were mixed.
    EXPECT_THAT(text, testing::Not(testing::AnyOf(HasSubstr("xz"), HasSubstr("zx"))));
}

TEST_F(LogKitTest, AFolderThatCannotBeMadeCostsOnlyTheLog) {
    // A regular file takes the folder's path, so the folder cannot be created. The file has to
    // survive the attempt.
    Platform::ReplaceFile(folder, "a file in the folder's place");
    LogKit::Initialize();
    Engine::Log::Info("lost");
    LogKit::Shutdown();
    EXPECT_EQ(log.Take("The log is not kept"), 1);
    EXPECT_EQ(Platform::ReadFile(folder), "a file in the folder's place");
}

} // namespace
} // namespace Orvane::Kit
