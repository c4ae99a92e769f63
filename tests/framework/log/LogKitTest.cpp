#include "framework/log/LogKit.h"

#include "engine/core/Format.h"
#include "framework/log/FileLogger.h"
#include "framework/utility/ConstRef.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

#include <thread>

namespace Orvane::Kit {
namespace {

using testing::HasSubstr;

class LogKitTest : public Testing::EngineTest {
protected:
    std::filesystem::path FileOf(int daysFromToday) const {
        return folder / Engine::Format(LogKit::kLogFileName, clock.Calendar() + std::chrono::days(daysFromToday));
    }

    const std::filesystem::path folder = Utility::ConstRef::LogFilePath();
};

TEST_F(LogKitTest, ARunIsWrittenBetweenItsBannersAndAMessageIsNoFormat) {
    LogKit::Initialize();
    LogKit::Initialize();
    Engine::Log::Info("a {0} b {1}");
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
    EXPECT_TRUE(exists(FileOf(-40)));

    for (int age = -27; age < 0; ++age)
        Platform::ReplaceFile(FileOf(age), "");
    clock.Advance(24 * 3600);
    logger.Write("morning");
    logger.OnDestroy();

    EXPECT_THAT(Platform::ReadFile(FileOf(0)), testing::StartsWith("morning\n"));
    EXPECT_TRUE(exists(FileOf(-29)));
    EXPECT_EQ(Platform::FilesIn(folder).size(), 30);
}

TEST_F(LogKitTest, EntriesFromTwoThreadsStayWhole) {
    FileLogger logger(LogKit::kLogFileName, folder, 30, clock);
    const auto writeLinesOf = [&](char letter) {
        for (int line = 0; line < 500; ++line)
            logger.Write(std::string(100, letter));
    };
    {
        const std::jthread first(writeLinesOf, 'x');
        const std::jthread second(writeLinesOf, 'z');
    }
    logger.OnDestroy();

    const std::string text = Platform::ReadFile(FileOf(0));
    EXPECT_EQ(std::ranges::count(text, 'x') + std::ranges::count(text, 'z'), 100'000);
    EXPECT_THAT(text, testing::Not(testing::AnyOf(HasSubstr("xz"), HasSubstr("zx"))));
}

TEST_F(LogKitTest, AFolderThatCannotBeMadeCostsOnlyTheLog) {
    Platform::ReplaceFile(folder, "a file in the folder's place");
    LogKit::Initialize();
    Engine::Log::Info("lost");
    LogKit::Shutdown();
    EXPECT_EQ(Platform::ReadFile(folder), "a file in the folder's place");
}

} // namespace
} // namespace Orvane::Kit
