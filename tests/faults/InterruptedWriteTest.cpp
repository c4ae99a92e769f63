// What is left of the player's files when a write fails, or the process is killed, at the worst moment.

#include "engine/assets/Assets.h"
#include "faults/FileFaults.h"
#include "framework/files/JsonUtil.h"
#include "framework/utility/ConstRef.h"
#include "game/loop/ChapterController.h"
#include "game/storage/SettingLoader.h"
#include "platform/Files.h"
#include "support/game/GameTest.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <fstream>
#include <random>
#include <thread>

namespace Orvane {
namespace {

namespace fs = std::filesystem;
using Testing::FileFault;
using Testing::FileFaultScope;
using namespace Utility::ConstRef;

using Snapshot = std::map<fs::path, std::string>;

/// Runs `work` in a copy of this process, whose exit status is what that gives.
pid_t Fork(const std::function<int()>& work) {
    const pid_t child = fork();
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0)
        _exit(work());
    return child;
}

/// The exit status, or minus the signal that ended it.
int Await(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

class InterruptedWriteTest : public Testing::GameTest {
protected:
    InterruptedWriteTest() {
        UseBareTitle();
        for (const char* name : {"One", "Two"})
            AddChapter(name, kEmptyScene, "node Start\n    stop\nnode Center\n    stop\n");
        Boot();
        NewGame();
        SettingLoader::Instance()->Write("TextSpeed", "2");
        SaveProgress(0);
    }

    static bool SaveProgress(int progress) {
        Storage().SetValue("$progress", static_cast<float>(progress));
        return Storage().Save();
    }

    static void UnlockSecondChapter() {
        ChapterController::Instance()->UnlockChapter(*Game().firstTalkSo->NextScene());
    }

    /// Continues in a new run, which must find nothing to complain of.
    int ContinuedProgress() {
        Reboot();
        Continue();
        EXPECT_EQ(log.Problems(), "");
        return static_cast<int>(Storage().TryGetValue<float>("$progress").value_or(-1));
    }

    /// Without the files that a killed write leaves beside them.
    static Snapshot PlayerFiles() {
        Snapshot files;
        for (const fs::path& folder : {SaveFilePath(), PlayerConfigFolder()}) {
            for (const fs::path& file : Platform::FilesIn(folder)) {
                if (file.extension() != ".tmp")
                    files[file] = Platform::ReadFile(file);
            }
        }
        return files;
    }

    static void PutBack(const Snapshot& wanted) {
        for (const fs::path& folder : {SaveFilePath(), PlayerConfigFolder()})
            fs::remove_all(folder);
        for (const auto& [file, text] : wanted) {
            fs::create_directories(file.parent_path());
            std::ofstream(file) << text;
        }
    }

    /// Spoils each file operation of `write` in turn, in each way, and looks at what is left.
    void SpoilEachOperationOf(const std::function<void()>& write) {
        const Engine::CalendarTime moment = clock.Calendar();
        const Snapshot before = PlayerFiles();
        Await(Fork([&] { return write(), 0; }));
        const Snapshot after = PlayerFiles();
        ASSERT_NE(before, after);

        for (const FileFault fault : {FileFault::DiskFull, FileFault::IoError, FileFault::Kill}) {
            int number = 0;
            for (; !HasFailure(); ++number) {
                SCOPED_TRACE(fmt::format("fault {} at operation {}", fmt::underlying(fault), number));
                PutBack(before);
                clock.SetCalendar(moment);
                const int outcome = Await(Fork([&] { return Spoil(write, fault, number, after); }));
                if (outcome == kNotReached)
                    break;
                EXPECT_EQ(outcome, fault == FileFault::Kill ? -SIGKILL : kSound);
                ExpectEachFileOldOrNew(before, after);
                EXPECT_GE(ContinuedProgress(), 0);
            }
            EXPECT_GE(number, 6) << "The stand-ins did not see the write";
        }
    }

private:
    static constexpr int kSound = 0;
    static constexpr int kNotReached = 10;
    static constexpr int kFailedSilently = 11;

    int Spoil(const std::function<void()>& write, FileFault fault, int number, const Snapshot& after) const {
        {
            const FileFaultScope scope(fault, number);
            write();
            if (!scope.HasStruck())
                return kNotReached;
        }
        return PlayerFiles() != after && log.Problems().empty() ? kFailedSilently : kSound;
    }

    static void ExpectEachFileOldOrNew(const Snapshot& before, const Snapshot& after) {
        const auto stateIn = [](const Snapshot& files, const fs::path& file) {
            return files.contains(file) ? files.at(file) : "no such file";
        };
        const Snapshot now = PlayerFiles();
        for (const Snapshot* files : {&before, &after, &now}) {
            for (const auto& [file, text] : *files)
                EXPECT_THAT(stateIn(now, file), testing::AnyOf(stateIn(before, file), stateIn(after, file))) << file;
        }
    }
};

TEST_F(InterruptedWriteTest, ASaveThatReplacesTheOnlyOne) {
    SpoilEachOperationOf([] { SaveProgress(1); });
}

TEST_F(InterruptedWriteTest, ASaveThatPrunesAFullFolder) {
    for (int number = 1; number < 200; ++number)
        std::ofstream(SaveFilePath() / fmt::format("19990101-00{:02}{:02}_One_0.json", number / 60, number % 60));
    clock.Advance(1);
    SpoilEachOperationOf([] { SaveProgress(1); });
}

TEST_F(InterruptedWriteTest, ASetting) {
    SpoilEachOperationOf([] { SettingLoader::Instance()->Write("Resolution", "640x360"); });
}

TEST_F(InterruptedWriteTest, AChapterUnlock) {
    SpoilEachOperationOf(UnlockSecondChapter);
}

TEST_F(InterruptedWriteTest, AChapterListThatCouldNotBeReadIsNotOverwrittenWithLess) {
    UnlockSecondChapter();
    Reboot();
    {
        const FileFaultScope scope(FileFault::IoError, 0);
        ChapterController::Instance()->ChapterData();
    }
    EXPECT_EQ(log.Take("chapter.json"), 1);
    NewGame();
    EXPECT_EQ(Platform::ReadFile(ChapterProgressPath()), R"(["One","Two"])");
}

/// A kill cannot show what a power cut would: that rests on this order.
TEST_F(InterruptedWriteTest, ASaveIsOnTheDiskBeforeItGetsItsName) {
    const FileFaultScope scope(FileFault::None, 0);
    SaveProgress(1);
    EXPECT_THAT(scope.Operations(), testing::EndsWith("open write fsync rename open fsync "));
}

/// MARROWICK_KILLS=1000 makes this the long form.
TEST_F(InterruptedWriteTest, NoSaveThatWasReportedWrittenIsLostToAKillAtAnyMoment) {
    const char* wanted = std::getenv("MARROWICK_KILLS");
    const int kills = wanted ? std::stoi(wanted) : 20;
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& reported = *new (shared) std::atomic<int>(0);
    const auto writeForEver = [&] {
        for (int progress = reported + 1; SaveProgress(progress); ++progress) {
            reported = progress;
            SettingLoader::Instance()->Write("Resolution", std::to_string(progress));
            UnlockSecondChapter();
            clock.Advance(0.5); // So that every other save replaces the one before.
        }
        return 1;
    };

    std::mt19937 random(1);
    int interrupted = 0;
    int round = 0;
    for (; round < kills && !HasFailure(); ++round) {
        const pid_t writer = Fork(writeForEver);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 50'000));
        kill(writer, SIGKILL);
        ASSERT_EQ(Await(writer), -SIGKILL);

        for (const auto& [file, text] : PlayerFiles())
            EXPECT_NO_THROW(Utility::JsonUtil::ReadDocument(file));
        for (const auto& entry : fs::recursive_directory_iterator(data.Path()))
            interrupted += entry.path().string().ends_with(fmt::format(".{}.tmp", writer)) ? 1 : 0;
        clock.Advance(3600);
        EXPECT_THAT(ContinuedProgress() - reported, testing::AnyOf(0, 1)) << "after kill " << round;
        EXPECT_EQ(SettingLoader::Instance()->TryRead("TextSpeed"), "2");
    }
    fmt::print("{} kills, {} of them inside a write, {} saves\n", round, interrupted, reported.load());
    munmap(shared, sizeof(std::atomic<int>));
}

} // namespace
} // namespace Orvane
